// The real binary, headless: in chapter 1, levels 1, 2, 3, 5 and 6 show the first page of
// their tutorial once the level is playable, and level 4 shows none and leaves the overlay
// disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/binary_runner.h"
#include "engine/player_prefs.h"
#include "engine_io/temp_dir.h"

namespace {

using nlohmann::json;

// Each case stores progress one short of its level, launches the binary, enters chapter 1 from the
// menu and checks the tutorial part of a single state answer. LevelCase pairs the level with the
// expected tutorial type, and the type None turns the expectations round from shown to disabled.
struct LevelCase {
    int level;
    const char* type;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LevelCase& s, std::ostream* os) {
    *os << s.type << " level " << s.level;
}

class TutorialLevelsTest : public ::testing::TestWithParam<LevelCase> {
protected:
    TempDir data;
};

TEST_P(TutorialLevelsTest, ShowsTheTutorialOfTheLevel) {
    const LevelCase& c = GetParam();
    engine::PlayerPrefs::Open(data.Path());
    // The game offers the level after the saved one, so the case for level 5 stores 4 and the case
    // for level 1 stores 0.
    engine::PlayerPrefs::SetInt("SAVED_LEVEL_CH1", c.level - 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    const BinaryRun run =
        RunQuillory("wait 3\ntapui StartButton_Bridge\nwait 2.5\nstate\nquit\n",
                    "--data-dir " + data.Path().string() + " --content " + QUILLORY_CONTENT_DIR);
    ASSERT_EQ(run.answers.size(), 5u);
    const json& state = run.answers[3];
    ASSERT_EQ(state["scene"], "PlayScene");
    ASSERT_EQ(state["selectedLevel"][0], c.level);
    const json& tutorial = state["tutorial"];
    ASSERT_TRUE(tutorial.is_object()) << state.dump();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    const bool none = std::string(c.type) == "None";
    EXPECT_EQ(tutorial["type"], c.type);
    EXPECT_EQ(tutorial["disabled"], none);
    EXPECT_EQ(tutorial["shown"], !none);
    if (!none) {
        EXPECT_EQ(tutorial["page"], 0);
        EXPECT_FALSE(tutorial["text"].get<std::string>().empty());
        // A key without a translation would appear as itself and begin with this prefix, so rfind
        // would return 0.
        EXPECT_EQ(tutorial["text"].get<std::string>().rfind("Tutorial_", 0), std::string::npos)
            << "the page's key is in the localisation table";
    }
}

// The generator gives names such as Level6. Test names must be unique within the suite, which
// holds because no level is listed twice.
INSTANTIATE_TEST_SUITE_P(ChapterOne, TutorialLevelsTest,
                         ::testing::Values(LevelCase{1, "Default"}, LevelCase{2, "Default"},
                                           LevelCase{3, "SinglePoint"}, LevelCase{4, "None"},
                                           LevelCase{5, "MultiPoint"}, LevelCase{6, "BridgePoint"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
