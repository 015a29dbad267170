// Through the real binary and its script driver: a group dragged under the tutorial text or
// onto the level number does not stay there but goes back to where it started, loose.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "app/binary_runner.h"
#include "engine_io/temp_dir.h"

namespace {

// One drag to try. The four floats go into the script's drag command unchanged, and the start
// point is also compared with the "screen" positions in the state answer, so both use the same
// coordinates.
struct DropCase {
    const char* name;
    // The board played is one higher: 2 in the save loads Board_1_3.
    int savedLevel;  // the level before the one played
    float fromX, fromY, toX, toY;
};

// The tile of the first `board` whose screen position is nearest to (x, y).
const nlohmann::json* NearestTile(const nlohmann::json& board, float x, float y) {
    // Stays null for an empty tile list, which the caller asserts against. On a tie the earlier
    // tile wins, and the result points into `board`, so it must not outlive it.
    const nlohmann::json* best = nullptr;
    float bestDistance = 0;
    for (const nlohmann::json& t : board["tiles"]) {
        const float d =
            std::hypot(t["screen"][0].get<float>() - x, t["screen"][1].get<float>() - y);
        if (best == nullptr || d < bestDistance) {
            best = &t;
            bestDistance = d;
        }
    }
    return best;
}

class InterfaceZonesTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(InterfaceZonesTest, AGroupDroppedUnderTheInterfaceGoesBack) {
    const DropCase& c = GetParam();
    TempDir data;
    // The unnamed stream closes at the end of the statement, so the save is complete on disk
    // before the program starts.
    std::ofstream(data.Path() / "prefs.json")
        << R"({"format":1,"values":{"SAVED_LEVEL_CH1":{"i":)" << c.savedLevel << "}}}\n";
    const std::string drag = "drag " + std::to_string(c.fromX) + " " + std::to_string(c.fromY) +
                             " " + std::to_string(c.toX) + " " + std::to_string(c.toY) + " 10\n";
    const BinaryRun run = RunQuillory(
        "wait 3\ntapui StartButton_Bridge\nwait 2.5\nstate\n" + drag + "wait 0.5\nstate\nquit\n",
        "--seed 1 --data-dir '" + data.Path().string() + "'");
    // One answer per command, counted from 0: the two state commands come fourth and seventh,
    // hence the indices 3 and 6 below.
    ASSERT_EQ(run.answers.size(), 8u);
    const nlohmann::json& before = run.answers[3]["board"];
    const nlohmann::json& after = run.answers[6]["board"];
    ASSERT_TRUE(before.is_object() && after.is_object());
    EXPECT_EQ(after["name"], "Board_1_" + std::to_string(c.savedLevel + 1));
    const nlohmann::json* picked = NearestTile(before, c.fromX, c.fromY);
    ASSERT_NE(picked, nullptr);
    const int group = (*picked)["group"];
    ASSERT_GE(group, 1) << "the drag starts on a movable tile";
    // Tiles are paired by index, so this relies on both states listing them in the same order.
    for (size_t i = 0; i < after["tiles"].size(); ++i) {
        const nlohmann::json& was = before["tiles"][i];
        const nlohmann::json& now = after["tiles"][i];
        if (now["group"] != group) {
            continue;
        }
        // Not snapped means the group is still loose; half a pixel is allowed for rounding on the
        // way back.
        EXPECT_FALSE(now["snapped"].get<bool>()) << i;
        EXPECT_NEAR(now["screen"][0].get<float>(), was["screen"][0].get<float>(), 0.5f) << i;
        EXPECT_NEAR(now["screen"][1].get<float>(), was["screen"][1].get<float>(), 0.5f) << i;
    }
}

// The last field of a case gives the test its name, so names must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, InterfaceZonesTest,
    ::testing::Values(DropCase{"BehindTheTutorialText", 2, 251.5f, 779.2f, 270, 150},
                      DropCase{"OnTheLevelNumber", 3, 233, 717, 233, 800}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
