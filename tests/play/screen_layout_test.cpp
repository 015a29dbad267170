// Every phone shape, with and without a notch: on the main menu, its options window and its
// leave-the-game box, the daily calendar, the play screen of small and the largest levels and
// of the largest made boards, the play screen's options window, leaderboard, message box and
// chapter's end panel, every control a player can press, every tile of the board and every
// spawned group lies on screen with a margin of 2 % of the short side and clear of the
// safe-area insets, every open window's title keeps 4 % of the short side from its buttons,
// and the play screen's controls keep to their reserved rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_registry.h"
#include "app/runner.h"
#include "app/script_driver.h"
#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/level/level_frame.h"
#include "core/level/screen_zones.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render_settings.h"
#include "engine/resources.h"
#include "engine/selectable.h"
#include "engine/ui_layout.h"
#include "engine_io/temp_dir.h"
#include "platform/localization/localization.h"
#include "support/engine_fixture.h"
#include "support/script_steps.h"
#include "support/text_bounds.h"
#include "ui/option_controller.h"
#include "ui/option_values.h"
#include "ui/windows/window_base.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

// Window sizes of each supported shape, and a window wider than 3:4 (shown at 3:4).
const Shape kShapes[] = {
    {"9x16", 540, 960}, {"9x19_5", 540, 1170}, {"9x21", 540, 1260},
    {"3x4", 768, 1024}, {"16x9", 1600, 900},
};

struct Insets {
    const char* name;
    engine::SafeInsets insets;
};

// A phone's notch above and its home indicator below.
const Insets kInsets[] = {{"NoInsets", {}}, {"Notch", {88, 0, 68, 0}}};

struct Screen {
    const char* name;
    const char* saveKey;  // the chapter's saved level, so its start button opens `level`
    int level;
    const char* script;           // after the main menu is up
    const char* endlessRun = "";  // the kept endless run, when there is one
};

const Screen kScreens[] = {
    {"Menu", "SAVED_LEVEL_CH1", 1, ""},
    {"MenuOptions", "SAVED_LEVEL_CH1", 1, "tapui OptionButton\nwait 0.6"},
    {"MenuLeaveBox", "SAVED_LEVEL_CH1", 1, "key escape\nwait 0.6"},
    {"PlayLevel1", "SAVED_LEVEL_CH1", 1, "tapui StartButton_Bridge\nwait 2"},
    {"PlayLevel55", "SAVED_LEVEL_CH1", 55, "tapui StartButton_Bridge\nwait 2"},
    {"PlayLevel99", "SAVED_LEVEL_CH1", 99, "tapui StartButton_Bridge\nwait 2"},
    {"PlayChapter2Level97", "SAVED_LEVEL_CH2", 97, "tapui StartButton_Tangram\nwait 2"},
    {"PlayOptions", "SAVED_LEVEL_CH1", 1,
     "tapui StartButton_Bridge\nwait 2\ntapui OptionButton\nwait 0.6"},
    {"PlayLeaderboard", "SAVED_LEVEL_CH1", 1,
     "tapui StartButton_Bridge\nwait 2\ntapui OptionButton\nwait 0.6\n"
     "tapui LeaderboardButton\nwait 0.6"},
    {"PlayHintBox", "SAVED_LEVEL_CH1", 1,
     "tapui StartButton_Bridge\nwait 2\ntapui HintButton\nwait 0.6"},
    {"LevelSelect", "SAVED_LEVEL_CH1", 38, "tapui LevelSelectButton_Bridge\nwait 0.5"},
    {"LevelSelectEnd", "SAVED_LEVEL_CH1", 38,
     "tapui LevelSelectButton_Bridge\nwait 0.5\nkey end\nwait 0.1"},
    {"PlayLevelSelect", "SAVED_LEVEL_CH2", 5,
     "tapui StartButton_Tangram\nwait 2\ntapui LevelInfoText\nwait 0.5"},
    {"ChapterEnd", "SAVED_LEVEL_CH1", 100,
     "tapui StartButton_Bridge\nwait 2\ntapui NextLevelButton\nwait 0.6"},
    {"DailyCalendar", "SAVED_LEVEL_CH1", 1, "tapui CalendarButton\nwait 0.5"},
    // A Sunday's board, the week's hardest, and the endless run where its boards stop growing.
    {"PlayDailySunday", "SAVED_LEVEL_CH1", 1, "today 2027-01-03\ntapui DailyButton\nwait 2"},
    {"PlayEndlessTop", "SAVED_LEVEL_CH1", 1, "tapui EndlessButton\nwait 2", "1;4242;36"},
};

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return out.str();
}

std::string PathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    for (const engine::GameObject* p = obj.parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

class ScreenLayoutTest : public EngineFixture,
                         public ::testing::WithParamInterface<std::tuple<Shape, Insets, Screen>> {
protected:
    ScreenLayoutTest() {
        engine::PlayerPrefs::Open(data.Path() / "data");
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
    ~ScreenLayoutTest() override { engine::PlayerPrefs::Close(); }

    void Open(const Shape& shape, const Insets& insets, const Screen& screen) {
        engine.FitWindow(shape.width, shape.height, insets.insets);
        engine::PlayerPrefs::SetInt(screen.saveKey, screen.level - 1);
        if (*screen.endlessRun != '\0') {
            engine::PlayerPrefs::SetString("ENDLESS_RUN", screen.endlessRun);
        }
        engine.LoadScene(app::RegisterGame(engine, app::GameOptions{}));
        ASSERT_TRUE(RunScript(driver, "wait 3\n" + std::string(screen.script) + "\nwait 0.5\n"));
    }

    // The rectangle every element must keep inside: the screen less the margin and the insets.
    engine::Rect Allowed() const {
        const float margin =
            0.02f * static_cast<float>(std::min(engine.screenWidth, engine.screenHeight));
        const engine::SafeInsets& s = engine.safeArea;
        const float left = std::max(margin, static_cast<float>(s.left));
        const float right = std::max(margin, static_cast<float>(s.right));
        const float bottom = std::max(margin, static_cast<float>(s.bottom));
        const float top = std::max(margin, static_cast<float>(s.top));
        return {left, bottom, static_cast<float>(engine.screenWidth) - left - right,
                static_cast<float>(engine.screenHeight) - bottom - top};
    }

    void ExpectInside(const std::string& what, const engine::Rect& r) const {
        const engine::Rect a = Allowed();
        constexpr float kSlack = 0.5f;  // rounding of the layout, under a pixel
        EXPECT_TRUE(r.x >= a.x - kSlack && r.y >= a.y - kSlack &&
                    r.x + r.width <= a.x + a.width + kSlack &&
                    r.y + r.height <= a.y + a.height + kSlack)
            << what << " at " << Describe(r) << " reaches outside " << Describe(a);
    }

    TempDir data;
    app::Runner runner{engine, backend, false};
    app::ScriptDriver driver{runner, std::nullopt};
};

// Put-away controls: windows closed to nothing, buttons slid off the screen, faded groups.
bool PutAway(const engine::Selectable& control, const engine::Rect& r, const engine::Engine& e) {
    engine::UILayout layout;
    if (!engine::ComputeLayout(control.gameObject(), layout) || layout.alpha < 0.05f) {
        return true;
    }
    const engine::Rect screen{0, 0, static_cast<float>(e.screenWidth),
                              static_cast<float>(e.screenHeight)};
    return r.width < 1 || r.height < 1 || !screen.Contains(r.Center());
}

TEST_P(ScreenLayoutTest, ControlsBoardAndGroupsKeepClearOfTheEdgesAndInsets) {
    const auto& [shape, insets, screen] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(shape, insets, screen));
    int controls = 0;
    for (const auto& root : engine.Roots()) {
        for (const engine::Selectable* s : root->GetComponentsInChildren<engine::Selectable>()) {
            const auto* rt = s->gameObject().rectTransform();
            if (!s->interactable || rt == nullptr) {
                continue;
            }
            const engine::Rect r = rt->ScreenRect();
            if (PutAway(*s, r, engine)) {
                continue;
            }
            ++controls;
            ExpectInside("control " + PathOf(s->gameObject()), r);
        }
    }
    EXPECT_GT(controls, 0) << "no control is up: the screen did not open";

    const BoardBase* board = engine.FindObjectOfType<BoardBase>();
    const engine::Camera* cam = engine::Camera::main();
    // A play screen without its board would pass with nothing checked.
    const bool playScreen = std::string(screen.name).starts_with("Play");
    ASSERT_TRUE(!playScreen || (board != nullptr && !board->Tiles.empty()))
        << "no board on the play screen";
    if (board == nullptr || cam == nullptr) {
        return;
    }
    for (const auto& ref : board->Tiles) {
        const TileBase* tile = ref.Get();
        if (tile == nullptr) {
            continue;
        }
        const engine::Vec3 at = tile->transform().position();
        const engine::Vec3 lo =
            cam->WorldToScreenPoint({at.x - kTileSpriteWidth / 2, at.y - kTileSpriteHeight / 2, 0});
        const engine::Vec3 hi =
            cam->WorldToScreenPoint({at.x + kTileSpriteWidth / 2, at.y + kTileSpriteHeight / 2, 0});
        ExpectInside(
            "tile " + PathOf(tile->gameObject()) + " of group " + std::to_string(tile->Group()),
            {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
}

// The distance between two rectangles (0 when they touch or overlap).
float Distance(const engine::Rect& a, const engine::Rect& b) {
    const float dx = std::max({0.0f, b.x - (a.x + a.width), a.x - (b.x + b.width)});
    const float dy = std::max({0.0f, b.y - (a.y + a.height), a.y - (b.y + b.height)});
    return std::sqrt(dx * dx + dy * dy);
}

// Every open window: its title's box keeps 4 % of the short side from each of its buttons.
TEST_P(ScreenLayoutTest, WindowTitlesKeepClearOfTheirButtons) {
    const auto& [shape, insets, screen] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(shape, insets, screen));
    const float gap = 0.04f * static_cast<float>(std::min(engine.screenWidth, engine.screenHeight));
    for (const auto& root : engine.Roots()) {
        for (const WindowBase* window : root->GetComponentsInChildren<WindowBase>()) {
            const engine::GameObject& obj = window->gameObject();
            const engine::Text* title = nullptr;
            for (const engine::Text* t : obj.GetComponentsInChildren<engine::Text>()) {
                if (t->gameObject().name() == "Title" && t->gameObject().parent() == &obj) {
                    title = t;
                }
            }
            if (title == nullptr || obj.transform().localScale().x < 0.99f) {
                continue;  // no title, or not open
            }
            const engine::Rect titleRect = title->gameObject().rectTransform()->ScreenRect();
            for (const engine::Selectable* s : obj.GetComponentsInChildren<engine::Selectable>()) {
                const engine::Rect r = s->gameObject().rectTransform()->ScreenRect();
                EXPECT_GE(Distance(titleRect, r), gap - 0.5f)
                    << PathOf(title->gameObject()) << " at " << Describe(titleRect) << " and "
                    << PathOf(s->gameObject()) << " at " << Describe(r);
            }
        }
    }
}

// How a screen's texts are set for the fit check: as shipped, at the larger text size, and
// every text made three times as long in Latin, Chinese and Arabic (right to left).
struct TextVariant {
    const char* name;
    const char* filler;  // appended until the text is three times its length; none: as is
    const char* language;
    float sizeScale;
};

const TextVariant kTextVariants[] = {
    {"AsShipped", nullptr, "en", 1.0f},
    {"Larger", nullptr, "en", option_values::kLargeTextScale},
    {"LongLatinLarger", " Donaudampfschifffahrtsgesellschaft", "de",
     option_values::kLargeTextScale},
    {"LongChinese", "一个非常长的说明文字", "zh-Hans", 1.0f},
    {"LongArabicLarger", " نص طويل جدا للتجربة", "ar", option_values::kLargeTextScale},
};

// Every text on show keeps inside its panel and the screen and apart from its neighbours,
// whatever its length and size.
TEST_P(ScreenLayoutTest, TextsKeepInsideTheirPanels) {
    const auto& [shape, insets, screen] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(shape, insets, screen));
    std::vector<std::pair<engine::Text*, std::string>> shipped;
    for (const auto& root : engine.Roots()) {
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
            shipped.emplace_back(t, t->text.get());
        }
    }
    for (const TextVariant& v : kTextVariants) {
        SCOPED_TRACE(v.name);
        // The language as a player chooses it (its direction, its rows' places), then the
        // shipped texts made long.
        ASSERT_TRUE(Localization::SetLanguage(v.language));
        engine.Render().textScale = v.sizeScale;
        for (auto& [text, original] : shipped) {
            std::string s = original;
            while (v.filler && !original.empty() && s.size() < 3 * original.size()) {
                s += v.filler;
            }
            text->text = s;
        }
        const std::vector<std::string> faults = TextsOutOfBounds(engine);
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    }
    Localization::SetLanguage("en");
    engine.Render().textScale = 1.0f;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Shape, Insets, Screen>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
           std::get<2>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::ValuesIn(kInsets),
                                            ::testing::ValuesIn(kScreens)),
                         CaseName);

// The play screen's controls sit inside the rows the interface keeps for them, on the safe
// area of every shape with and without a notch, and no two of a row overlap. The controls every
// level shows must be up; the others (share, the tutorial's paging) are checked when they are.
class PlayRowsTest : public ScreenLayoutTest {};

struct RowControls {
    const screen_zones::Zone& zone;
    std::vector<std::string> names;
    std::vector<std::string> always;
};

const RowControls kRowControls[] = {
    {screen_zones::kButtonRow,
     {"OptionButton", "RestartButton", "ShareButton", "UndoButton", "HintButton"},
     {"OptionButton", "RestartButton", "UndoButton", "HintButton"}},
    {screen_zones::kTutorialBand, {"TutorialPrevButton", "TutorialNextButton", "ClearButton"}, {}},
    {screen_zones::kLevelRow,
     {"PrevLevelButton", "LevelInfoText", "NextLevelButton"},
     {"PrevLevelButton", "LevelInfoText", "NextLevelButton"}},
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

TEST_P(PlayRowsTest, ControlsSitInsideTheirReservedRowsAndApart) {
    const auto& [shape, insets, screen] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(shape, insets, screen));
    const engine::Rect safe = engine.SafeRect();
    for (const RowControls& row : kRowControls) {
        const screen_zones::Span span =
            screen_zones::ViewportSpan(row.zone, safe.width / safe.height);
        const float lo = safe.y + span.lo * safe.height - 0.5f;
        const float hi = safe.y + span.hi * safe.height + 0.5f;
        std::vector<std::pair<std::string, engine::Rect>> up;
        for (const auto& root : engine.Roots()) {
            for (const engine::Selectable* s :
                 root->GetComponentsInChildren<engine::Selectable>()) {
                const std::string& name = s->gameObject().name();
                const auto* rt = s->gameObject().rectTransform();
                if (std::find(row.names.begin(), row.names.end(), name) == row.names.end() ||
                    rt == nullptr || PutAway(*s, rt->ScreenRect(), engine)) {
                    continue;
                }
                const engine::Rect r = rt->ScreenRect();
                EXPECT_TRUE(r.y >= lo && r.y + r.height <= hi)
                    << name << " at " << Describe(r) << " leaves the " << row.zone.name << " ("
                    << lo << " to " << hi << ")";
                for (const auto& [other, at] : up) {
                    EXPECT_FALSE(Overlap(r, at)) << name << " at " << Describe(r) << " covers "
                                                 << other << " at " << Describe(at);
                }
                up.emplace_back(name, r);
            }
        }
        for (const std::string& name : row.always) {
            EXPECT_TRUE(std::any_of(up.begin(), up.end(),
                                    [&name](const auto& u) { return u.first == name; }))
                << name << " is not up in the " << row.zone.name;
        }
    }
}

const Screen kPlayScreens[] = {
    {"PlayLevel1", "SAVED_LEVEL_CH1", 1, "tapui StartButton_Bridge\nwait 2"},
    {"PlayLevel55", "SAVED_LEVEL_CH1", 55, "tapui StartButton_Bridge\nwait 2"},
};

INSTANTIATE_TEST_SUITE_P(Play, PlayRowsTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::ValuesIn(kInsets),
                                            ::testing::ValuesIn(kPlayScreens)),
                         CaseName);

// The options window from the main menu has no exit row: it ends below its last button as it
// does on the play screen, with no empty band where the exit sits there.
class OptionsBandTest : public EngineFixture, public ::testing::WithParamInterface<Shape> {
protected:
    OptionsBandTest() {
        engine::PlayerPrefs::Open(data.Path() / "data");
        engine::Resources::SetContentRoot(QUILLORY_CONTENT_DIR);
    }
    ~OptionsBandTest() override { engine::PlayerPrefs::Close(); }

    // From the window's bottom edge up to the lowest button on show in it, in pixels.
    float BottomMargin() {
        const OptionController* options = OptionController::Instance();
        const engine::GameObject& window = options->Window()->gameObject();
        float lowest = 1e9f;
        for (const engine::Selectable* s : window.GetComponentsInChildren<engine::Selectable>()) {
            lowest = std::min(lowest, s->gameObject().rectTransform()->ScreenRect().y);
        }
        return lowest - window.rectTransform()->ScreenRect().y;
    }

    TempDir data;
    app::Runner runner{engine, backend, false};
    app::ScriptDriver driver{runner, std::nullopt};
};

TEST_P(OptionsBandTest, TheMenusOptionsEndBelowTheirLastButton) {
    const Shape& shape = GetParam();
    engine.FitWindow(shape.width, shape.height, {});
    engine.LoadScene(app::RegisterGame(engine, app::GameOptions{}));
    ASSERT_TRUE(RunScript(driver, "wait 3\ntapui OptionButton\nwait 0.6"));
    const float fromMenu = BottomMargin();
    ASSERT_TRUE(RunScript(driver,
                          "tapui CloseButton\nwait 0.6\ntapui StartButton_Bridge\nwait 2\n"
                          "tapui OptionButton\nwait 0.6"));
    const float fromPlay = BottomMargin();
    EXPECT_NEAR(fromMenu, fromPlay, 1.0f) << "the menu's window keeps the exit row's band";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OptionsBandTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
