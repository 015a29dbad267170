// GameSettings and GameManager's settings: values read, defaults for whatever is missing or
// malformed, each fault logged once.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/debug.h"
#include "engine_io/temp_dir.h"
#include "flow/board_play.h"
#include "flow/game_manager.h"
#include "flow/game_settings.h"
#include "support/engine_fixture.h"

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // The captured log is shared by the whole process, so it is emptied here to keep an earlier
    // test's lines out of the counts.
    GameSettingsTest() {
        engine::Debug::SetEcho(false);
        engine::Debug::ClearCaptured();
    }
    // Counts captured lines of every level since the last clear, so an exact count also catches an
    // unexpected extra line.
    size_t LogLines() const { return engine::Debug::CapturedTexts().size(); }
};

TEST_F(GameSettingsTest, ReadsTypedValues) {
    const GameSettings s = GameSettings::FromText(
        R"({"GameTitle":"Q","Count":3,"Rate":0.5,"On":true,"Ads":{"Fill":0.9}})", "test");
    EXPECT_EQ(s.GetString("GameTitle", "x"), "Q");
    EXPECT_EQ(s.GetInt("Count", 0), 3);
    EXPECT_DOUBLE_EQ(s.GetFloat("Rate", 0), 0.5);
    // The widening goes one way: 3 reads as 3.0 here, but a fraction read as an integer is a
    // fault, as the next test shows with 1.5.
    EXPECT_DOUBLE_EQ(s.GetFloat("Count", 0), 3.0) << "an integer is a number";
    EXPECT_TRUE(s.GetBool("On", false));
    EXPECT_DOUBLE_EQ(s.GetSection("Ads").GetFloat("Fill", 0), 0.9);
    EXPECT_EQ(s.GetString("Missing", "fallback"), "fallback");
    EXPECT_EQ(LogLines(), 0u) << "an absent value is not a fault";
}

TEST_F(GameSettingsTest, WrongTypesLogOneLineEachAndUseTheDefault) {
    // One fault per key: a number for a string, a quoted number, 3000000000 above the 32-bit limit
    // of 2147483647, a fraction, 1 for a bool and an array for a section.
    const GameSettings s = GameSettings::FromText(
        R"({"GameTitle":5,"Count":"3","Big":3000000000,"Frac":1.5,"On":1,"Ads":[]})", "test");
    EXPECT_EQ(s.GetString("GameTitle", "d"), "d");
    EXPECT_EQ(s.GetInt("Count", 7), 7);
    EXPECT_EQ(s.GetInt("Big", 7), 7);
    EXPECT_EQ(s.GetInt("Frac", 7), 7);
    EXPECT_FALSE(s.GetBool("On", false));
    // The array is reported by GetSection, which still returns usable settings. "Fill" is merely
    // absent from them, so it adds no line and the total stays at six.
    EXPECT_EQ(s.GetSection("Ads").GetInt("Fill", 2), 2);
    EXPECT_EQ(LogLines(), 6u);
    EXPECT_TRUE(
        engine::Debug::Contains("GameSettings:: \"GameTitle\" in \"test\" is not a string"));
}

TEST_F(GameSettingsTest, ListsGiveTheirObjectsInOrderAndSkipOtherItems) {
    // The 7 sits between two objects, so the test shows that reading goes on after a skipped item
    // and that the indices close up: "B" becomes element 1.
    const GameSettings s =
        GameSettings::FromText(R"({"Boards":[{"Name":"A"},7,{"Name":"B"}],"Flat":3})", "test");
    const std::vector<GameSettings> boards = s.GetList("Boards");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].GetString("Name", ""), "A");
    EXPECT_EQ(boards[1].GetString("Name", ""), "B");
    EXPECT_EQ(LogLines(), 1u) << "the number in the list";
    EXPECT_TRUE(s.GetList("Flat").empty());
    EXPECT_TRUE(s.GetList("Missing").empty());
    EXPECT_EQ(LogLines(), 2u) << "a value that is not a list, and nothing for a missing one";
}

TEST_F(GameSettingsTest, UnreadableFilesGiveDefaultsAndOneLine) {
    TempDir dir;
    // The first file is cut off after the colon and does not parse; the second parses, but its
    // root is an array where an object is needed.
    std::ofstream(dir.Path() / "bad.json") << "{\"GameTitle\":";
    std::ofstream(dir.Path() / "array.json") << "[1]";
    // Well-formed but above the cap: only its size refuses it.
    std::ofstream(dir.Path() / "huge.json")
        << "{\"GameTitle\":\"" << std::string(GameSettings::kMaxBytes, 'x') << "\"}";
    // This path exists but is a directory, so a check for existence alone would not be enough to
    // refuse it.
    std::filesystem::create_directory(dir.Path() / "folder.json");
    for (const char* name :
         {"bad.json", "array.json", "missing.json", "huge.json", "folder.json"}) {
        // Cleared for each file, so the count of one belongs to this name and not to the whole
        // loop.
        engine::Debug::ClearCaptured();
        const GameSettings s = GameSettings::Load(dir.Path() / name);
        EXPECT_EQ(s.GetString("GameTitle", "d"), "d") << name;
        EXPECT_EQ(LogLines(), 1u) << name;
        EXPECT_TRUE(engine::Debug::Contains(name));
    }
}

class GameManagerSettingsTest : public EngineFixture {};

TEST_F(GameManagerSettingsTest, TakesItsSettingsOrItsDefaults) {
    // The getters have to work before Configure is called, which is why the default title is
    // checked first.
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(gm->GameTitle(), GameManager::kDefaultGameTitle);
    // Two good texts and one number in a single call: the bad "AppStoreLink" falls back to its own
    // default without costing the other values.
    gm->Configure(GameSettings::FromText(
        R"({"GameTitle":"Title","AppStore":"https://a.example","AppStoreLink":7})", "test"));
    EXPECT_EQ(gm->GameTitle(), "Title");
    EXPECT_EQ(gm->AppStore(), "https://a.example");
    EXPECT_EQ(gm->AppStoreLink(), GameManager::kDefaultAppStoreLink);
    // Wrapped in a std::string so that the characters are compared, not pointers.
    EXPECT_EQ(std::string(GameManager::SKU), "QUILLORYGAME");
    EXPECT_EQ(GameManager::DefaultHintCount, 5);
    EXPECT_EQ(gm->PlayCount(), 0);
    EXPECT_EQ(gm->SelectedGameType(), GameType::Bridge);
}

TEST(ShippedSettingsTest, TheBuildsSettingsFileReadsWithoutFaults) {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCaptured();
    // Reads the real content folder named by the build's definition, so an edit to the shipped
    // settings can fail this test.
    const GameSettings s =
        GameSettings::Load(std::filesystem::path(QUILLORY_CONTENT_DIR) / "settings.json");
    EXPECT_EQ(s.GetString("GameTitle", ""), "Quillory");
    EXPECT_FALSE(s.GetString("AppStore", "").empty());
    EXPECT_FALSE(s.GetString("AppStoreLink", "").empty());
    // No request leaves the machine by default; both chapters, the daily streak and the endless
    // run have a leaderboard.
    EXPECT_EQ(s.GetString("PromoCatalogueUrl", "unset"), "");
    // GetList leaves out items that are not objects and logs them, so a broken entry shows up both
    // in the size and in the empty-log check at the end.
    const std::vector<GameSettings> boards = s.GetSection("GameService").GetList("LeaderboardList");
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_EQ(boards[0].GetString("Name", ""), "Chapter_1");
    EXPECT_EQ(boards[1].GetString("Name", ""), "Chapter_2");
    // Compared with BoardPlay's own constants, so a name changed only in the code or only in the
    // settings fails here.
    EXPECT_EQ(boards[2].GetString("Name", ""), BoardPlay::kStreakLeaderboard);
    EXPECT_EQ(boards[3].GetString("Name", ""), BoardPlay::kEndlessLeaderboard);
    // A value of the wrong type, in a key read above, would have logged a line.
    EXPECT_TRUE(engine::Debug::CapturedTexts().empty());
}

}  // namespace
