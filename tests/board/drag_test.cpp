// Pick-up, drag and the three release outcomes, over both input paths, with the river rule,
// fixed tiles, a movable tile of the fixed group, the closed touch gate and a drop on a tie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "engine/debug.h"

namespace {

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
bool Has(const std::vector<HapticType>& v, HapticType t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// Start (0, 0), yellow (0, 1) in group 1, end (0, 2): solved with the yellow on (0, 1).
LevelData Line() {
    return MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}});
}

class DragTest : public BoardFixture, public ::testing::WithParamInterface<bool> {
protected:
    // A group sent back glides for a quarter of a second; this waits it out.
    static constexpr double kGlideWait = 0.3;

    void SetUp() override {
        UseTouch(GetParam());
        SCOPED_TRACE(GetParam() ? "touch" : "mouse");
    }
};

TEST_P(DragTest, PressLiftsTheGroupWithoutMovingIt) {
    Build(Line());
    TileBase* yellow = Tile(1);
    const engine::Vec3 before = yellow->transform().position();
    Press(ScreenOf(before));
    EXPECT_EQ(board->SelectedTile(), yellow);
    EXPECT_TRUE(yellow->IsSelected());
    EXPECT_EQ(Layer(yellow), "Moving");
    EXPECT_EQ(yellow->transform().position(), before);
    EXPECT_TRUE(Has(TakeSounds(), "Pick"));
    EXPECT_EQ(TakeHaptics(), std::vector<HapticType>{HapticType::MATCH});
}

TEST_P(DragTest, GroupFollowsTheFingerByTheSameOffset) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}}));
    TileBase* yellow = Tile(1);
    TileBase* green = Tile(2);
    const engine::Vec3 y0 = yellow->transform().position();
    const engine::Vec3 g0 = green->transform().position();
    // Press off the tile's centre: the offset, not the press point, moves the group.
    const engine::Vec2 press = ScreenOf(y0 + engine::Vec3{0.2f, 0.1f, 0});
    Press(press);
    Move({press.x + 30, press.y - 20});
    Move({press.x + 60, press.y - 40});
    const engine::Vec3 moved =
        engine::Camera::main()->ScreenToWorldPoint({press.x + 60, press.y - 40, 0}) -
        engine::Camera::main()->ScreenToWorldPoint({press.x, press.y, 0});
    EXPECT_NEAR(yellow->transform().position().x, y0.x + moved.x, 1e-4);
    EXPECT_NEAR(yellow->transform().position().y, y0.y + moved.y, 1e-4);
    EXPECT_NEAR(green->transform().position().x, g0.x + moved.x, 1e-4);
    EXPECT_NEAR(green->transform().position().y, g0.y + moved.y, 1e-4);
}

TEST_P(DragTest, PointerFarOffTheScreenIsHeldAtTheLimit) {
    Build(Line());
    TileBase* yellow = Tile(1);
    const engine::Vec3 before = yellow->transform().position();
    Press(ScreenOf(before));
    for (const engine::Vec2 far : {engine::Vec2{3e38f, 3e38f}, engine::Vec2{-3e38f, 3e38f},
                                   engine::Vec2{std::nanf(""), -3e38f}}) {
        Move(far);
        EXPECT_TRUE(std::isfinite(yellow->transform().position().x));
        EXPECT_LE(std::abs(yellow->transform().position().y), engine::InputState::kPointerLimit);
    }
    Release({3e38f, 3e38f});
    Frames(120);
    EXPECT_TRUE(std::isfinite(yellow->transform().position().x));
    EXPECT_TRUE(std::isfinite(yellow->transform().position().y));
}

TEST_P(DragTest, SnappedDropThatDoesNotSolvePlaysDrop) {
    Build(Line());
    DragToCell(Tile(1), 2, 1);
    TileBase* yellow = Tile(1);
    EXPECT_EQ(yellow->OverlapGrid.Get(), Cell(2, 1));
    EXPECT_EQ(yellow->Coord(), (GridCoord{2, 1}));
    EXPECT_EQ(yellow->transform().position().xy(), Cell(2, 1)->Center);
    EXPECT_TRUE(Cell(2, 1)->IsSnapped());
    EXPECT_FALSE(yellow->IsSelected());
    EXPECT_EQ(Layer(yellow), "Snap");
    EXPECT_EQ(board->SelectedTile(), nullptr);
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "Pick"));
    EXPECT_TRUE(Has(sounds, "Drop"));
    EXPECT_FALSE(Has(sounds, "Success"));
    EXPECT_EQ(TakeHaptics(), (std::vector<HapticType>{HapticType::MATCH, HapticType::MATCH}));
    EXPECT_FALSE(PlayController::Instance()->IsCleared());
}

TEST_P(DragTest, SnappedDropThatSolvesPlaysSuccess) {
    Build(Line());
    engine::Debug::ClearCaptured();
    DragToCell(Tile(1), 0, 1);
    EXPECT_TRUE(PlayController::Instance()->IsCleared());
    EXPECT_TRUE(engine::Debug::Contains(" level has cleared!"));
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "Success"));
    EXPECT_FALSE(Has(sounds, "Drop"));
    const auto haptics = TakeHaptics();
    EXPECT_TRUE(Has(haptics, HapticType::SLIDE));
    EXPECT_TRUE(Has(haptics, HapticType::CLEAR));
    // The bodies switch off at the clear.
    EXPECT_FALSE(Tile(1)->Base->gameObject().activeSelf());
}

TEST_P(DragTest, TouchedTileOnATakenCellStaysCarried) {
    Build(Line());
    const engine::Vec3 target{Cell(0, 0)->Center};
    DragTo(Tile(1), Cell(0, 0)->Center);
    TileBase* yellow = Tile(1);
    EXPECT_FALSE(yellow->OverlapGrid);
    EXPECT_TRUE(yellow->IsSelected());
    EXPECT_EQ(Layer(yellow), "Moving");
    EXPECT_NEAR(yellow->transform().position().x, target.x, 1e-3);
    EXPECT_NEAR(yellow->transform().position().y, target.y, 1e-3);
    EXPECT_EQ(Tile(0)->OverlapGrid.Get(), Cell(0, 0));
    const auto sounds = TakeSounds();
    EXPECT_FALSE(Has(sounds, "Drop"));
    EXPECT_FALSE(Has(sounds, "Success"));
}

TEST_P(DragTest, AnotherTileOnATakenCellLeavesTheGroupLoose) {
    // The green tile one cell right of the yellow lands on the start's cell.
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}}));
    DragToCell(Tile(1), -1, 0);
    for (size_t i : {size_t{1}, size_t{2}}) {
        EXPECT_FALSE(Tile(i)->OverlapGrid) << i;
        EXPECT_FALSE(Tile(i)->IsSelected()) << i;
    }
    // Unselected before its candidate is freed: the touched tile ends on "Snap", the other
    // (which got no candidate) on "UnSnap".
    EXPECT_EQ(Layer(Tile(1)), "Snap");
    EXPECT_EQ(Layer(Tile(2)), "UnSnap");
    EXPECT_FALSE(Cell(-1, 0)->IsSnapped());
    EXPECT_TRUE(Cell(0, 0)->IsSnapped());
    EXPECT_FALSE(Has(TakeSounds(), "Drop"));
}

// Released where one of its tiles would not rest wholly on screen, a group goes back to where
// it was put at the start, loose and silent, as after a refused drop.
TEST_P(DragTest, AReleaseOffScreenSendsTheGroupBackToItsSpawnPoint) {
    const engine::Vec2 screen{static_cast<float>(engine.screenWidth),
                              static_cast<float>(engine.screenHeight)};
    const struct {
        const char* name;
        engine::Vec2 release;  // screen pixels
    } cases[] = {
        {"far beyond the grid", {10 * screen.x, 10 * screen.y}},
        {"the screen's corner", {0, 0}},
        {"a side cell cut by the edge", {2, screen.y / 2}},
        {"the second tile past the edge", {screen.x - 40, screen.y / 2}},
    };
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}}));
    TileGroup* group = board->GetTileGroup(1);
    const engine::Vec3 spawn = group->transform().position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 from = ScreenOf(Tile(1)->transform().position());
        TakeSounds();
        Press(from);
        Move({(from.x + c.release.x) / 2, (from.y + c.release.y) / 2});
        Move(c.release);
        Release(c.release);
        // Off its cells at once, and seen gliding back from where it was let go.
        EXPECT_FALSE(Tile(1)->OverlapGrid);
        EXPECT_NE(group->transform().position(), spawn);
        Seconds(kGlideWait);
        EXPECT_EQ(group->transform().position(), spawn);
        for (size_t i : {size_t{1}, size_t{2}}) {
            EXPECT_FALSE(Tile(i)->OverlapGrid) << i;
            EXPECT_FALSE(Tile(i)->IsSelected()) << i;
            EXPECT_EQ(Layer(Tile(i)), "UnSnap") << i;
        }
        EXPECT_EQ(board->SelectedTile(), nullptr);
        EXPECT_FALSE(Has(TakeSounds(), "Drop"));
    }
}

// A notch's strip is no place to rest a tile either: the view ends where the safe area does.
TEST_P(DragTest, AReleaseUnderTheNotchSendsTheGroupBackToItsSpawnPoint) {
    engine.FitWindow(engine.screenWidth, engine.screenHeight, {200, 0, 0, 0});
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}}));
    TileGroup* group = board->GetTileGroup(1);
    const engine::Vec3 spawn = group->transform().position();
    const engine::Vec2 from = ScreenOf(Tile(1)->transform().position());
    const engine::Vec2 notch{static_cast<float>(engine.screenWidth) / 2,
                             static_cast<float>(engine.screenHeight) - 100};
    Press(from);
    Move({(from.x + notch.x) / 2, (from.y + notch.y) / 2});
    Move(notch);
    Release(notch);
    Seconds(kGlideWait);
    EXPECT_EQ(group->transform().position(), spawn);
    EXPECT_FALSE(Tile(1)->OverlapGrid);
}

// The interface keeps its rows: a group released where a tile would rest under the level
// number, the tutorial text or the bottom buttons goes back to its spawn point, while the
// rows between them take it.
TEST_P(DragTest, AReleaseUnderTheInterfaceSendsTheGroupBackToItsSpawnPoint) {
    const struct {
        const char* name;
        GridCoord cell;
        bool rests;
    } cases[] = {
        {"under the level number", {0, 8}, false},
        {"just below the level row", {0, 7}, true},
        {"under the tutorial band", {0, -7}, false},
        {"reaching into the tutorial band", {0, -6}, false},
        {"just above the tutorial band", {0, -5}, true},
        {"under the bottom buttons", {0, -10}, false},
    };
    Build(Line());
    TileGroup* group = board->GetTileGroup(1);
    const engine::Vec3 spawn = group->transform().position();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragToCell(Tile(1), c.cell.x, c.cell.y);
        if (c.rests) {
            EXPECT_EQ(Tile(1)->OverlapGrid.Get(), Cell(c.cell.x, c.cell.y));
            EXPECT_TRUE(Has(TakeSounds(), "Drop"));
        } else {
            Seconds(kGlideWait);
            EXPECT_EQ(group->transform().position(), spawn);
            EXPECT_FALSE(Tile(1)->OverlapGrid);
            EXPECT_FALSE(Has(TakeSounds(), "Drop"));
        }
        EXPECT_EQ(board->SelectedTile(), nullptr);
    }
}

// A tablet whose safe area is cut at the top shows a wider world than 3:4; the strips beyond
// the 3:4 view were never part of a level's check, so a group does not rest there.
TEST_P(DragTest, ASafeAreaWiderThanTheWidestShapeAddsNoCells) {
    engine.FitWindow(540, 720, {200, 0, 0, 0});
    Build(Line());
    TileGroup* group = board->GetTileGroup(1);
    const engine::Vec3 spawn = group->transform().position();
    const engine::Vec2 beyond = ScreenOf(Cell(5, 0)->Center);
    ASSERT_LT(beyond.x, static_cast<float>(engine.screenWidth) - 30) << "on screen";
    DragToCell(Tile(1), 5, 0);
    Seconds(kGlideWait);
    EXPECT_EQ(group->transform().position(), spawn);
    EXPECT_FALSE(Tile(1)->OverlapGrid);
    DragToCell(Tile(1), 4, 0);
    EXPECT_EQ(Tile(1)->OverlapGrid.Get(), Cell(4, 0));
}

TEST_P(DragTest, PickingUpASnappedGroupFreesItsCellsAndDropsThereAgain) {
    Build(Line());
    DragToCell(Tile(1), 2, 1);
    TakeSounds();
    TakeHaptics();
    const engine::Vec2 at = ScreenOf(Cell(2, 1)->Center);
    Press(at);
    EXPECT_FALSE(Cell(2, 1)->IsSnapped());
    EXPECT_EQ(Tile(1)->Coord(), (GridCoord{TileBase::kAwayCoord, TileBase::kAwayCoord}));
    Release(at);
    EXPECT_TRUE(Cell(2, 1)->IsSnapped());
    EXPECT_EQ(Tile(1)->Coord(), (GridCoord{2, 1}));
    const auto sounds = TakeSounds();
    EXPECT_TRUE(Has(sounds, "Pick"));
    EXPECT_TRUE(Has(sounds, "Drop"));
}

TEST_P(DragTest, FixedTilePressDoesNothing) {
    Build(Line());
    Press(ScreenOf(Tile(0)->transform().position()));
    EXPECT_EQ(board->SelectedTile(), nullptr);
    EXPECT_FALSE(Tile(0)->IsSelected());
    Release(ScreenOf(Tile(0)->transform().position()));
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_TRUE(TakeHaptics().empty());
}

TEST_P(DragTest, MovableTileOfTheFixedGroupPicksButDoesNotMove) {
    Build(MakeLevel({{10, 0, 0, 0}, {20, 0, 0, 1}}));
    TileBase* yellow = Tile(1);
    ASSERT_EQ(yellow->OverlapGrid.Get(), Cell(0, 1));
    const engine::Vec3 before = yellow->transform().position();
    const engine::Vec2 press = ScreenOf(before);
    Press(press);
    Move({press.x + 40, press.y + 40});
    Release({press.x + 40, press.y + 40});
    EXPECT_EQ(yellow->transform().position(), before);
    EXPECT_EQ(yellow->OverlapGrid.Get(), Cell(0, 1));
    EXPECT_TRUE(Has(TakeSounds(), "Pick"));
    EXPECT_EQ(TakeHaptics(), std::vector<HapticType>{HapticType::MATCH});
}

TEST_P(DragTest, ClosedGateChangesNothing) {
    Build(Line());
    PlayController::Instance()->SetIsCleared(true);
    const engine::Vec3 before = Tile(1)->transform().position();
    DragToCell(Tile(1), 0, 1);
    EXPECT_EQ(Tile(1)->transform().position(), before);
    EXPECT_FALSE(Tile(1)->OverlapGrid);
    EXPECT_FALSE(Tile(1)->IsSelected());
    EXPECT_EQ(board->SelectedTile(), nullptr);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_TRUE(TakeHaptics().empty());
}

INSTANTIATE_TEST_SUITE_P(InputPaths, DragTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

// A press where tiles overlap goes to the one drawn on top, whatever the board's order.
class TopmostPickTest : public BoardFixture {};

TEST_F(TopmostPickTest, ACarriedGroupOverAFixedTileIsPickedAgain) {
    Build(Line());
    DragTo(Tile(1), Cell(0, 0)->Center);  // refused: the start holds the cell
    ASSERT_EQ(Layer(Tile(1)), "Moving");
    TakeSounds();
    Press(ScreenOf(Cell(0, 0)->Center));
    EXPECT_EQ(board->SelectedTile(), Tile(1));
    EXPECT_TRUE(Has(TakeSounds(), "Pick"));
}

TEST_F(TopmostPickTest, AGroupSnappedOverALooseOneIsTheOnePicked) {
    // Group 1 is left loose with its yellow over cell (-1, 0); group 2 then snaps there, later
    // in the tree and so drawn over the yellow at the same height.
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}, {22, 2, 0, 2}}));
    DragToCell(Tile(1), -1, 0);
    ASSERT_FALSE(Tile(1)->OverlapGrid);
    DragToCell(Tile(3), -1, 0);
    ASSERT_EQ(Tile(3)->OverlapGrid.Get(), Cell(-1, 0));
    Press(ScreenOf(Cell(-1, 0)->Center));
    EXPECT_EQ(board->SelectedTile(), Tile(3));
}

TEST_F(TopmostPickTest, AGroupLeftHalfUnderAFixedTileIsLiftedByTheTileThatShows) {
    // Group 1's red is carried to a free cell and its yellow onto the start's: the drop is
    // refused, the yellow (no cell of its own) lies under the start, the red does not.
    Build(MakeLevel({{10, 0, 0, 0}, {20, 1, 0, 1}, {22, 1, 1, 1}, {12, 0, 0, 2}}));
    const engine::Vec3 yellow = Tile(1)->transform().position();
    const engine::Vec3 red = Tile(2)->transform().position();
    const engine::Vec2 start = Cell(0, 0)->Center;
    DragTo(Tile(2), {start.x + red.x - yellow.x, start.y + red.y - yellow.y});
    ASSERT_FALSE(Tile(1)->OverlapGrid);
    ASSERT_EQ(Layer(Tile(1)), "UnSnap");
    const engine::Vec2 covered = ScreenOf(Tile(1)->transform().position());
    const engine::Vec2 shows = ScreenOf(Tile(2)->transform().position());

    Press(covered);
    EXPECT_EQ(board->SelectedTile(), nullptr);
    Release(covered);
    Press(shows);
    EXPECT_EQ(board->SelectedTile(), Tile(2));
}

class DropTieTest : public BoardFixture {};

// Released exactly halfway between two cells of a row, a tile takes the cell made first: the
// grid is made column by column, so the left one.
TEST_F(DropTieTest, ATileHalfwayBetweenTwoCellsTakesTheEarlierOne) {
    Build(Line());
    const engine::Vec2 left = Cell(1, 1)->Center;
    const engine::Vec2 right = Cell(2, 1)->Center;
    const engine::Vec3 halfway{(left.x + right.x) / 2, left.y, Tile(1)->transform().position().z};
    const engine::Vec2 at = ScreenOf(Tile(1)->transform().position());
    Press(at);
    ASSERT_TRUE(Tile(1)->IsSelected());
    Tile(1)->transform().SetPosition(halfway);
    ASSERT_EQ(Tile(1)->transform().position(), halfway) << "exactly between the two";
    Release(at);
    EXPECT_TRUE(Tile(1)->OverlapGrid);
    EXPECT_EQ(Tile(1)->Coord(), (GridCoord{1, 1}));
}

// The river rule: a bridge needs a river cell, every other tile a plain one.
struct RiverCase {
    const char* name;
    LevelData level;
    size_t touched;
    GridCoord target;
    bool snaps;
};

class RiverTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

std::vector<RiverCase> RiverCases() {
    return {
        {"bridge_over_plain",
         MakeLevel({{40, 0, 0, 1}, {10, 0, 0, 0}, {30, 1, 0, 1}}),
         1,
         {2, 1},
         false},
        {"bridge_over_river_others_plain",
         MakeLevel({{40, 0, 0, 1}, {10, 0, 0, 0}, {30, 1, 0, 1}, {20, 1, 1, 1}}),
         1,
         {0, 1},
         true},
        {"colour_over_river",
         MakeLevel({{40, 0, 3, 1}, {10, 0, 0, 0}, {20, 1, 0, 1}}),
         1,
         {3, 1},
         false},
        {"other_tile_over_river",
         MakeLevel({{40, 0, 3, 1}, {10, 0, 0, 0}, {20, 1, 0, 1}, {21, 1, 1, 1}}),
         1,
         {2, 1},
         false},
    };
}

TEST_P(RiverTest, SnapsOnlyByTheRule) {
    const RiverCase c = RiverCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    Build(c.level);
    DragToCell(Tile(c.touched), c.target.x, c.target.y);
    EXPECT_EQ(static_cast<bool>(Tile(c.touched)->OverlapGrid), c.snaps);
    if (c.snaps) {
        EXPECT_EQ(Tile(c.touched)->Coord(), c.target);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RiverTest, ::testing::Range(0, 4));

}  // namespace
