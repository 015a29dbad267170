// Undo, restart and the board kept between visits, on chain levels of three groups: a drop and
// a group taken off the grid are moves, undo takes them back one by one to the level's start,
// restart asks once more than one move was made, and the board in play comes back after a scene
// change exactly, until the level is solved or its file changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board/tile_group.h"
#include "engine/debug.h"
#include "engine/input.h"
#include "flow/board_store.h"
#include "flow/level_select.h"
#include "play/play_fixture.h"
#include "ui/buttons/row_button.h"

namespace {

// A step of a sequence: 'd' drops group g on its cell (0, g), 'o' drops it one column over,
// 't' takes it off the grid, 'u' undoes.
struct MoveStep {
    char kind;
    int group;
};

class MovesTest : public PlayFixture {
protected:
    static constexpr int kGroups = 3;
    // A group sent back glides there for a quarter of a second.
    static constexpr double kGlide = 0.3;

    void SetUp() override {
        WriteChapter(9, kGroups);
        Boot(6);  // level 7: no tutorial
        ASSERT_NE(Board(), nullptr);
    }
    TileGroup& Group(int g) const {
        for (const auto& ref : Board()->TileGroups) {
            if (ref && ref->Group == g) {
                return *ref.Get();
            }
        }
        ADD_FAILURE() << "no group " << g;
        return *Board()->TileGroups.front().Get();
    }
    bool OnCells(int g) const {
        const TileGroup& group = Group(g);
        return std::all_of(group.Tiles.begin(), group.Tiles.end(),
                           [](const auto& t) { return static_cast<bool>(t->OverlapGrid); });
    }
    bool AtSpawn(int g) const {
        const TileGroup& group = Group(g);
        const engine::Vec3 p = group.transform().position();
        return !OnCells(g) && p.x == group.SpawnPosition.x && p.y == group.SpawnPosition.y;
    }
    // Off the bottom-left corner: no tile rests there, so the group goes back to its spawn point.
    void TakeOff(int g) { DragGroup(g, {2, 2}); }
    void DropAt(int g, int x, int y) {
        DragGroup(g, ScreenOf(engine::Vec3{GridController::Instance()->GetGrid(x, y)->Center}));
    }
    // Which groups stand on cells, as a bit a group.
    int Snapped() const {
        int bits = 0;
        for (int g = 1; g <= kGroups; ++g) {
            bits |= OnCells(g) ? 1 << g : 0;
        }
        return bits;
    }
    // Plays `steps`, each to its end.
    void Run(const std::vector<MoveStep>& steps) {
        for (const MoveStep& s : steps) {
            if (s.kind == 'd') {
                DropGroup(s.group);
            } else if (s.kind == 'o') {
                DropAt(s.group, 1, s.group);
            } else if (s.kind == 't') {
                TakeOff(s.group);
            } else {
                Play().Undo();
            }
            Seconds(kGlide);
        }
    }
    void PressKey(engine::KeyCode key) {
        Frame([key](engine::InputState& in) { in.Key(key, true); });
        Frame([key](engine::InputState& in) { in.Key(key, false); });
    }
    std::string Stored() const { return engine::PlayerPrefs::GetString(BoardStore::KeyOf(1)); }
    void Reopen() {
        engine.LoadScene(scene_names::kPlay);
        Seconds(kLoadSeconds);
    }
};

struct SequenceCase {
    const char* name;
    std::vector<MoveStep> steps;
    int32_t moves;
    size_t depth;
    int snapped;  // bit g: group g on cells
};

class UndoSequenceTest : public MovesTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(UndoSequenceTest, EndsOnTheBoardOfTheMovesLeft) {
    const SequenceCase& c = GetParam();
    Run(c.steps);
    EXPECT_EQ(Board()->MoveCount(), c.moves);
    EXPECT_EQ(Board()->UndoDepth(), c.depth);
    EXPECT_EQ(Snapped(), c.snapped);
    // Every step left may be taken back, down to the level's start.
    while (Board()->UndoDepth() > 0) {
        Play().Undo();
        Seconds(kGlide);
    }
    for (int g = 1; g <= kGroups; ++g) {
        EXPECT_TRUE(AtSpawn(g)) << "group " << g;
    }
    EXPECT_EQ(Board()->MoveCount(), 0);
    EXPECT_FALSE(Play().HasStoredBoard()) << "the level's start is no board to keep";
}

INSTANTIATE_TEST_SUITE_P(
    Chains, UndoSequenceTest,
    ::testing::Values(
        SequenceCase{"OneDropUndone", {{'d', 1}, {'u', 0}}, 0, 0, 0},
        SequenceCase{"TwoDropsOneUndone", {{'d', 1}, {'d', 2}, {'u', 0}}, 1, 1, 1 << 1},
        SequenceCase{"MovedOnCellsThenUndone", {{'d', 1}, {'o', 1}, {'u', 0}}, 1, 1, 1 << 1},
        SequenceCase{"TakenOffThenUndoneBackOnCells", {{'d', 2}, {'t', 2}, {'u', 0}}, 1, 1, 1 << 2},
        SequenceCase{"UndoOnAnEmptyHistory", {{'u', 0}, {'d', 3}}, 1, 1, 1 << 3},
        SequenceCase{"ALooseReleaseIsNoMove", {{'t', 1}, {'d', 2}}, 1, 1, 1 << 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovesTest, UndoButtonFadesWithNothingToTakeBackAndKeysUndoToo) {
    UndoButton* undo = Play().GetUndoButton();
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->LooksActive());
    DropGroup(1);
    DropGroup(2);
    EXPECT_TRUE(undo->LooksActive());
    for (const engine::KeyCode key : {engine::KeyCode::Backspace, engine::KeyCode::Undo}) {
        const size_t before = Board()->UndoDepth();
        PressKey(key);
        EXPECT_EQ(Board()->UndoDepth(), before - 1);
        Seconds(kGlide);
    }
    EXPECT_FALSE(undo->LooksActive());
    EXPECT_TRUE(AtSpawn(1));
}

// Undone groups are stored where they belong, not where they are seen on their way there.
TEST_F(MovesTest, GroupsGlidingBackAreStoredAtTheirNewPlace) {
    DropGroup(1);
    DropGroup(2);
    DropAt(3, 1, 3);
    Play().Undo();
    Play().Undo();
    EXPECT_FALSE(AtSpawn(2)) << "still on its way";
    const std::optional<StoredBoard> stored = DecodeStoredBoard(Stored());
    ASSERT_TRUE(stored.has_value()) << Stored();
    ASSERT_EQ(stored->groups.size(), 1u) << "only group 1 is off its spawn point: " << Stored();
    EXPECT_EQ(stored->groups[0].group, 1);
    Seconds(kGlide);
    EXPECT_TRUE(AtSpawn(2));
    EXPECT_TRUE(AtSpawn(3));
}

TEST_F(MovesTest, UndoNeverGivesBackAHintAndItsMarkersStay) {
    Play().ProcessHint();
    ASSERT_EQ(Levels().HintCount(), GameManager::DefaultHintCount - 1);
    DropGroup(1);
    Play().Undo();
    Seconds(0.5);
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount - 1);
    EXPECT_EQ(Play().CurrentHintIndex(), 1);
    EXPECT_GT(GridController::Instance()->GetGrid(0, 1)->Hint->transform().localScale().x, 0.5f);
}

TEST_F(MovesTest, RestartAsksOnlyOnceMoreThanOneMoveWasMade) {
    DropGroup(1);
    Play().AskRestart();
    Seconds(0.4);
    EXPECT_EQ(Box(), nullptr) << "one move is restarted without a question";
    Seconds(kGlide);
    EXPECT_TRUE(AtSpawn(1));

    DropGroup(1);
    DropGroup(2);
    Play().AskRestart();
    Seconds(0.4);
    ASSERT_EQ(BoxComment(), "Comment_Restart");
    PressBox(2);
    EXPECT_EQ(Snapped(), (1 << 1) | (1 << 2)) << "cancelled: the board stays";

    Play().AskRestart();
    Seconds(0.4);
    PressBox(1);
    Seconds(kGlide);
    for (int g = 1; g <= kGroups; ++g) {
        EXPECT_TRUE(AtSpawn(g)) << "group " << g;
    }
    EXPECT_EQ(Board()->UndoDepth(), 0u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BoardStore::KeyOf(1)));
}

TEST_F(MovesTest, ARestartKeepsOnlyTheHintsShown) {
    Play().ProcessHint();
    DropGroup(1);
    Play().AskRestart();
    Seconds(0.4);
    const std::optional<StoredBoard> kept = DecodeStoredBoard(Stored());
    ASSERT_TRUE(kept.has_value()) << Stored();
    EXPECT_TRUE(kept->groups.empty());
    EXPECT_EQ(kept->moves, 0);
    EXPECT_EQ(kept->hints, 1);
    Reopen();
    EXPECT_EQ(Play().CurrentHintIndex(), 1);
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount - 1);
}

// Undo is a touch of the board: refused while a box or the level select covers it (by button
// and by key alike) or a group is carried.
TEST_F(MovesTest, NoUndoWhileABoxOrTheLevelSelectIsOpenOrAGroupIsCarried) {
    DropGroup(1);
    Play().ShowHint();
    Seconds(0.4);
    ASSERT_NE(Box(), nullptr);
    Play().Undo();
    EXPECT_EQ(Board()->UndoDepth(), 1u);
    PressBox(2);

    LevelSelect* select = LevelSelect::Instance();
    ASSERT_NE(select, nullptr);
    select->OpenSelectedChapter();
    Seconds(0.4);
    ASSERT_TRUE(select->IsOpen());
    PressKey(engine::KeyCode::Backspace);
    Play().Undo();
    EXPECT_EQ(Board()->UndoDepth(), 1u) << "taken back behind the level select";
    select->Close();
    Seconds(0.4);

    const engine::Vec2 at = ScreenOf(Group(2).Tiles.front()->transform().position());
    Frame([at](engine::InputState& in) {
        in.MouseMove(at);
        in.MouseButton(0, true);
    });
    ASSERT_NE(Board()->SelectedTile(), nullptr);
    Play().Undo();
    EXPECT_EQ(Board()->UndoDepth(), 1u);
    EXPECT_TRUE(OnCells(1));
    Frame([](engine::InputState& in) { in.MouseButton(0, false); });
}

TEST_F(MovesTest, TheBoardComesBackAfterASceneChangeUntilTheLevelIsSolved) {
    Play().ProcessHint();
    DropGroup(1);
    DropAt(3, 1, 3);
    ASSERT_EQ(Snapped(), (1 << 1) | (1 << 3));
    EXPECT_TRUE(Play().HasStoredBoard());

    Reopen();
    EXPECT_EQ(Snapped(), (1 << 1) | (1 << 3));
    EXPECT_EQ(Group(3).Tiles.front()->Coord(), (GridCoord{1, 3}));
    EXPECT_EQ(Board()->MoveCount(), 2);
    EXPECT_EQ(Board()->UndoDepth(), 0u) << "the history stays with the visit";
    EXPECT_EQ(Play().CurrentHintIndex(), 1) << "the hint shown comes back without a charge";
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount - 1);

    DropAt(3, 0, 3);
    DropGroup(2);
    ASSERT_TRUE(Play().IsCleared());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BoardStore::KeyOf(1)));
}

// A chapter keeps the board played last: a look at another level that leaves it at its start
// (a group let go off the grid, a restart) costs the board in play nothing; a move there takes
// its place.
TEST_F(MovesTest, ALookAtAnotherLevelKeepsTheBoardUntilAMoveIsMadeThere) {
    DropGroup(1);
    DropAt(3, 1, 3);
    const std::string kept = Stored();
    Play().DoPrevLevel();
    Seconds(kLoadSeconds);
    ASSERT_EQ(Levels().SelectedLevel(), 6);
    TakeOff(2);
    Seconds(kGlide);
    Play().AskRestart();
    Seconds(kGlide);
    EXPECT_EQ(Stored(), kept);

    Play().DoNextLevel();
    Seconds(kLoadSeconds);
    ASSERT_EQ(Levels().SelectedLevel(), 7);
    EXPECT_EQ(Snapped(), (1 << 1) | (1 << 3));

    Play().DoPrevLevel();
    Seconds(kLoadSeconds);
    DropGroup(2);
    const std::optional<StoredBoard> latest = DecodeStoredBoard(Stored());
    ASSERT_TRUE(latest.has_value()) << Stored();
    EXPECT_EQ(latest->level, 6);
}

// A solve is recorded with the moves that made it (taken-back ones not counted) and whether a
// hint was used; the level's records keep the fewest.
struct SolveCase {
    const char* name;
    bool hint;
    std::vector<MoveStep> steps;  // before the three drops that solve it
    int32_t moves;
    LevelMark mark;
};

class SolveRecordTest : public MovesTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveRecordTest, RecordsTheMovesAndTheHint) {
    const SolveCase& c = GetParam();
    if (c.hint) {
        Play().ProcessHint();
    }
    Run(c.steps);
    Solve();
    ASSERT_TRUE(Play().IsCleared());
    EXPECT_EQ(Levels().FewestMovesOf(1, 7), c.moves);
    EXPECT_EQ(Levels().MarkOf(1, 7), c.mark);
}

INSTANTIATE_TEST_SUITE_P(
    Solves, SolveRecordTest,
    ::testing::Values(
        SolveCase{"Straight", false, {}, 3, LevelMark::SolvedWithoutHint},
        SolveCase{"WithAHint", true, {}, 3, LevelMark::Solved},
        SolveCase{"AMoveTakenBack", false, {{'o', 1}, {'u', 0}}, 3, LevelMark::SolvedWithoutHint},
        SolveCase{"ADetour", false, {{'o', 2}, {'t', 2}}, 5, LevelMark::SolvedWithoutHint}),
    [](const auto& info) { return std::string(info.param.name); });

struct DroppedCase {
    const char* name;
    // Spoils what was stored: a level file that changed, or a string that does not read.
    void (*spoil)(MovesTest&);
};

class DroppedBoardTest : public MovesTest, public ::testing::WithParamInterface<DroppedCase> {
public:
    void Rewrite(const std::string& file, const std::string& text) { WriteText(file, text); }
};

TEST_P(DroppedBoardTest, IsForgottenWithOneLogLineAndTheLevelStartsAfresh) {
    DropGroup(1);
    DropGroup(2);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(BoardStore::KeyOf(1)));
    GetParam().spoil(*this);
    engine::Debug::ClearCaptured();
    Reopen();
    for (int g = 1; g <= kGroups; ++g) {
        EXPECT_TRUE(AtSpawn(g)) << "never half-applied: group " << g;
    }
    const std::vector<std::string> log = engine::Debug::CapturedTexts();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("is dropped") != l.npos; }),
              1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BoardStore::KeyOf(1)));
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, DroppedBoardTest,
    ::testing::Values(
        DroppedCase{"LevelFileChanged",
                    [](MovesTest& t) {
                        // The same chain with its end one row further: other content.
                        static_cast<DroppedBoardTest&>(t).Rewrite(
                            "Levels/Chapter_1/level_7.json",
                            R"({"c":1,"l":7,"sl":[{"t":10,"g":0,"x":0,"y":0},)"
                            R"({"t":20,"g":1,"x":0,"y":1},{"t":20,"g":2,"x":0,"y":2},)"
                            R"({"t":20,"g":3,"x":1,"y":3},{"t":12,"g":0,"x":0,"y":4}]})");
                    }},
        DroppedCase{"Garbled",
                    [](MovesTest&) {
                        engine::PlayerPrefs::SetString(BoardStore::KeyOf(1), "B1;7;zz;0;x");
                    }},
        DroppedCase{
            "AnotherVersion",
            [](MovesTest&) { engine::PlayerPrefs::SetString(BoardStore::KeyOf(1), "B9;7;1;0;0"); }},
        DroppedCase{"AGroupTheLevelLacks",
                    [](MovesTest&) {
                        std::string s = engine::PlayerPrefs::GetString(BoardStore::KeyOf(1));
                        engine::PlayerPrefs::SetString(BoardStore::KeyOf(1), s + ";9,c,0,1");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
