// The board as the frame draws it, in both themes: each hint marker in its group's colour
// and readable over whatever is on its cell, and the fixed tiles a path goes round (spikes,
// trees) drawn unlike the tiles it must link.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "assets/theme_palette.h"
#include "board/board_fixture.h"
#include "engine/camera.h"
#include "engine/render_list.h"
#include "theme/color_science.h"
#include "theme/paint_probe.h"
#include "ui/theme/theme_manager.h"

namespace {

using engine::Rgba;
using engine::Vec2;

using paint_probe::Hex;
using paint_probe::Over;

// What a world item paints at the world point, tinted, if anything.
std::optional<Rgba> PaintAt(const engine::WorldDrawItem& item, Vec2 point) {
    if (item.sprite == nullptr || item.color.a < 0.01f) {
        return std::nullopt;
    }
    const engine::Vec3 q = item.world.Inverse().Apply({point.x, point.y, 0});
    const std::optional<Rgba> v = paint_probe::VertexColourAt(*item.sprite, {q.x, q.y});
    if (!v) {
        return std::nullopt;
    }
    return Rgba{v->r * item.color.r, v->g * item.color.g, v->b * item.color.b, v->a * item.color.a};
}

// The world point at the centre of the largest solid triangle a renderer draws.
Vec2 SolidPointOf(const engine::SpriteRenderer& renderer) {
    const Vec2 local = paint_probe::LargestSolidCentre(*renderer.sprite, 0.0f).value_or(Vec2{});
    const engine::Vec3 p = renderer.transform().WorldMatrix().Apply({local.x, local.y, 0});
    return {p.x, p.y};
}

class BoardLooksBase : public BoardFixture {
protected:
    // Builds the level in the theme `dark` names; `switched` builds it in the other theme and
    // then changes over, as a player flipping the switch mid-level.
    void BuildIn(const LevelData& level, bool dark, bool switched = false) {
        ThemeManager* theme = ThemeManager::Instance();
        theme->SetSelectedTheme(dark != switched ? ThemeType::Dark : ThemeType::Light);
        Build(level);
        Seconds(theme->UpdateDuration + 0.1);
        if (switched) {
            theme->SetSelectedTheme(dark ? ThemeType::Dark : ThemeType::Light);
            Seconds(theme->UpdateDuration + 0.1);
        }
        list.Build(engine);
    }

    // The index of the draw item of `renderer` in the frame, if it is drawn.
    std::optional<size_t> ItemOf(const engine::SpriteRenderer& renderer) const {
        const auto items = list.World();
        const engine::Vec3 at = renderer.transform().position();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].sprite == renderer.sprite.get() &&
                std::abs(items[i].world.tx - at.x) < 1e-4f &&
                std::abs(items[i].world.ty - at.y) < 1e-4f) {
                return i;
            }
        }
        return std::nullopt;
    }
    // The colour the frame shows at `point` from the items drawn before `index`.
    Rgba Behind(size_t index, Vec2 point) const {
        Rgba under = engine::Camera::main()->backgroundColor;
        const auto items = list.World();
        for (size_t i = 0; i < index && i < items.size(); ++i) {
            if (const auto paint = PaintAt(items[i], point)) {
                under = Over(*paint, under);
            }
        }
        return under;
    }
    // What the frame shows at `point`.
    Rgba Shown(Vec2 point) const { return Behind(list.World().size(), point); }

    engine::RenderList list;
};

class BoardLooksTest : public BoardLooksBase, public ::testing::WithParamInterface<bool> {
protected:
    void BuildIn(const LevelData& level) { BoardLooksBase::BuildIn(level, GetParam()); }
};

// --- Hint markers -----------------------------------------------------------------------------

// The group kinds a hint is drawn for, and what can lie on the hinted cell: the board's paper,
// a river's water, or a resting tile of any movable kind (a fixed copy of it on the cell).
constexpr int kGroupKinds[] = {20, 21, 22, 23, 0, 30};
struct Surface {
    const char* name;
    std::vector<int> fixedKinds;  // slots of group 0 on the hinted cell
};
const Surface kSurfaces[] = {
    {"paper", {}},        {"water", {40}},    {"plain tile", {0}}, {"yellow tile", {20}},
    {"green tile", {21}}, {"red tile", {22}}, {"blue tile", {23}}, {"bridge", {40, 30}},
};

TEST_P(BoardLooksTest, EveryHintMarkerReadsOverWhateverIsOnItsCell) {
    // One one-tile group per pair of group kind and surface, on cells a column apart.
    LevelData level = MakeLevel({{10, 0, -1, 0}, {12, 0, -1, 2}});
    struct Case {
        int kind;
        const Surface* surface;
        int x, y;
    };
    std::vector<Case> cases;
    int group = 1;
    for (int row = 0; row < static_cast<int>(std::size(kSurfaces)); ++row) {
        for (int col = 0; col < static_cast<int>(std::size(kGroupKinds)); ++col) {
            const Case c{kGroupKinds[col], &kSurfaces[row], col, 2 * row};
            for (const int fixed : c.surface->fixedKinds) {
                level.sl.push_back({fixed, 0, c.x, c.y});
            }
            level.sl.push_back({c.kind, group++, c.x, c.y});
            cases.push_back(c);
        }
    }
    BuildIn(level);
    board->ShowAllHint();
    Seconds(0.5);
    list.Build(engine);
    const ThemeManager* theme = ThemeManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("group kind ") + std::to_string(c.kind) + " over " +
                     c.surface->name);
        const VirtualGrid* cell = Cell(c.x, c.y);
        ASSERT_NE(cell, nullptr);
        const engine::SpriteRenderer& mark = *cell->Hint.Get();
        const std::optional<size_t> index = ItemOf(mark);
        ASSERT_TRUE(index) << "the marker is not drawn";
        const Vec2 at = SolidPointOf(mark);
        const auto paint = PaintAt(list.World()[*index], at);
        ASSERT_TRUE(paint);
        const Rgba under = Behind(*index, at);
        const Rgba ink = Over(*paint, under);
        // The marker is what the frame shows there: nothing drawn later hides it.
        EXPECT_NEAR(color_science::ContrastRatio(Shown(at), ink), 1.0, 1e-3);
        EXPECT_GE(color_science::ContrastRatio(ink, under), 3.0)
            << Hex(ink) << " on " << Hex(under);
        // In the colour of the group's tiles.
        const Rgba body =
            KindOf(static_cast<SlotType>(c.kind)).body.source == KindColor::Source::Foreground
                ? theme->GetDefaultColor(true)
                : theme->GetColor(KindOf(static_cast<SlotType>(c.kind)).body.palette);
        EXPECT_EQ(Hex(ink), Hex(body));
    }
}

TEST_P(BoardLooksTest, HintsOfTwoGroupsDifferAndGroupsOfOneColourCarryTheirOwnMark) {
    // Red, blue, red again, and red with a bridge on the river.
    BuildIn(MakeLevel({{10, 0, -1, 0},
                       {12, 0, 4, 0},
                       {22, 1, 0, 0},
                       {22, 1, 1, 0},
                       {23, 2, 0, 2},
                       {22, 3, 0, 4},
                       {22, 4, 2, 4},
                       {40, 0, 3, 4},
                       {30, 4, 3, 4}}));
    for (int g = 1; g <= 4; ++g) {
        ASSERT_TRUE(board->ShowHint(g));
    }
    Seconds(0.5);
    const auto colour = [this](int x, int y) { return Hex(Cell(x, y)->Hint->color); };
    const auto mark = [this](int x, int y) { return Cell(x, y)->Hint->sprite.get(); };
    EXPECT_EQ(colour(0, 0), Hex(kQuilloryPalette.red));
    EXPECT_EQ(colour(0, 2), Hex(kQuilloryPalette.blue));
    EXPECT_EQ(colour(0, 4), Hex(kQuilloryPalette.red));
    EXPECT_EQ(colour(3, 4), Hex(kQuilloryPalette.red)) << "a bridge's cell shows its group's";
    // One group's cells share a mark; the red groups each have their own.
    EXPECT_EQ(mark(0, 0), mark(1, 0));
    EXPECT_EQ(mark(2, 4), mark(3, 4));
    EXPECT_NE(mark(0, 0), mark(0, 4));
    EXPECT_NE(mark(0, 4), mark(2, 4));
    EXPECT_NE(mark(0, 0), mark(2, 4));
    EXPECT_EQ(mark(0, 0), mark(0, 2)) << "the first group of each colour has the first mark";
}

// --- Fixed tiles ------------------------------------------------------------------------------

constexpr int kLinkKinds[] = {10, 11, 12, 13, 14, 15};
constexpr int kObstacleKinds[] = {41, 42, 45};
constexpr int kDecorationKinds[] = {50, 51};

// In the light or the dark theme, as built or after a change of theme.
class FixedLooksTest : public BoardLooksBase,
                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void BuildIn(const LevelData& level) {
        BoardLooksBase::BuildIn(level, std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
    // One tile of every fixed kind, a row apart, and a movable group beside them.
    void BuildFixed() {
        LevelData level = MakeLevel({{20, 1, 6, 0}});
        int y = 0;
        const auto add = [&](const auto& kinds) {
            for (const int k : kinds) {
                level.sl.push_back({k, 0, 0, y});
                y += 2;
            }
        };
        add(kLinkKinds);
        add(kObstacleKinds);
        add(kDecorationKinds);
        BuildIn(level);
    }
    const TileBase* TileOfKind(int kind) const {
        for (const auto& ref : board->Tiles) {
            if (ref && static_cast<int>(ref->Type()) == kind) {
                return ref.Get();
            }
        }
        return nullptr;
    }
    // The body as shown beside the icon: a point halfway out towards its right corner.
    Rgba BodyOf(int kind) const {
        const TileBase* tile = TileOfKind(kind);
        const engine::Vec3 c = tile->transform().position();
        return Shown({c.x + 0.34f, c.y});
    }
    // The icon as shown, against the body.
    double IconContrast(int kind) const {
        const TileBase* tile = TileOfKind(kind);
        const engine::SpriteRenderer* icon = tile->Icon->Renderer();
        if (icon == nullptr || icon->sprite == nullptr) {
            return 1.0;
        }
        return color_science::ContrastRatio(Shown(SolidPointOf(*icon)), BodyOf(kind));
    }
};

TEST_P(FixedLooksTest, ObstaclesAndDecorationsLookUnlikeTheTilesAPathLinks) {
    BuildFixed();
    const Rgba link = BodyOf(kLinkKinds[0]);
    for (const int k : kLinkKinds) {
        EXPECT_EQ(Hex(BodyOf(k)), Hex(link)) << "kind " << k;
    }
    const Rgba obstacle = BodyOf(kObstacleKinds[0]);
    const Rgba decoration = BodyOf(kDecorationKinds[0]);
    const struct {
        std::vector<int> kinds;
        Rgba look;
    } classes[] = {
        {{std::begin(kObstacleKinds), std::end(kObstacleKinds)}, obstacle},
        {{std::begin(kDecorationKinds), std::end(kDecorationKinds)}, decoration},
    };
    for (const auto& [kinds, look] : classes) {
        for (const int k : kinds) {
            SCOPED_TRACE("kind " + std::to_string(k));
            EXPECT_EQ(Hex(BodyOf(k)), Hex(look)) << "one look for the kinds of a class";
            EXPECT_GE(color_science::ContrastRatio(BodyOf(k), link), 3.0)
                << Hex(BodyOf(k)) << " beside link tiles " << Hex(link);
            EXPECT_GE(IconContrast(k), 3.0) << "its icon reads on it";
        }
    }
    EXPECT_NE(Hex(obstacle), Hex(decoration)) << "an obstacle is not a decoration";
}

TEST_P(FixedLooksTest, ATreesCellLeavesTheSolvedShapeAtTheClear) {
    BuildIn(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}, {50, 0, 1, 0}}));
    DragToCell(Tile(1), 0, 1);
    ASSERT_TRUE(PlayController::Instance()->IsCleared());
    Seconds(1);
    const Rgba background = ThemeManager::Instance()->GetDefaultColor(false);
    EXPECT_FALSE(Cell(1, 0)->IsSnapped());
    EXPECT_EQ(Hex(Cell(1, 0)->Base->color), Hex(background)) << "the board's paper, not ink";
}

INSTANTIATE_TEST_SUITE_P(Themes, BoardLooksTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });
INSTANTIATE_TEST_SUITE_P(Themes, FixedLooksTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Dark" : "Light") +
                                    (std::get<1>(info.param) ? "AfterAChange" : "AsBuilt");
                         });

}  // namespace
