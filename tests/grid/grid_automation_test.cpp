// `cell X Y`: a live cell's centre in the world and on the screen, exists false otherwise,
// and an error for bad arguments.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/grid/grid_automation.h"
#include "engine/automation.h"
#include "grid_fixture.h"

namespace {

// Runs the registered "cell" command against the fixture's grid and camera and checks the JSON it
// answers. Run looks the handler up by name and calls it with text arguments, so a test must call
// RegisterGridAutomation first.
class GridAutomationTest : public GridFixture {
protected:
    nlohmann::ordered_json Run(std::vector<std::string> args) {
        const auto* handler = automation.FindCommand("cell");
        // EXPECT is used because ASSERT cannot leave a function that returns a value; a missing
        // handler therefore yields an empty answer.
        EXPECT_NE(handler, nullptr);
        return handler ? (*handler)(args) : nlohmann::ordered_json{};
    }
    engine::Automation automation;
};

TEST_F(GridAutomationTest, LiveCellAnswersItsCentre) {
    RegisterGridAutomation(automation);
    MakeGrid({12, 20});
    grid->ResetGrids();
    FrameLevel({0, 0}, 6.5f);
    const nlohmann::ordered_json a = Run({"0", "1"});
    // The screen numbers are copied from the answer, so this line checks only key order, shape and
    // world centre: row 1 lies at 0.5625, plus 0.25 gives 0.8125. The screen values are compared
    // with the camera below.
    EXPECT_EQ(a.dump(), R"({"ok":true,"exists":true,"world":[0.5,0.8125],"screen":[)" +
                            a["screen"][0].dump() + "," + a["screen"][1].dump() + "]}");
    const engine::Vec3 screen = cam->WorldToScreenPoint({0.5f, 0.8125f, 0});
    EXPECT_FLOAT_EQ(a["screen"][0].get<float>(), screen.x);
    EXPECT_FLOAT_EQ(a["screen"][1].get<float>(), screen.y);
}

TEST_F(GridAutomationTest, MissingCellsAndBadArguments) {
    RegisterGridAutomation(automation);
    // The command is registered before any grid exists, so it must find the grid when it is
    // called.
    EXPECT_EQ(Run({"0", "0"}).dump(), R"({"ok":true,"exists":false})") << "no grid";
    MakeGrid({12, 20});
    grid->ResetGrids();
    FrameLevel({0, 0}, 6.5f);
    EXPECT_EQ(Run({"-12", "0"}).dump(), R"({"ok":true,"exists":false})") << "trimmed";
    EXPECT_EQ(Run({"500", "0"}).dump(), R"({"ok":true,"exists":false})") << "off the grid";
    // No arguments, too few, a word, a fraction and too many.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {}, {"1"}, {"1", "x"}, {"1.5", "2"}, {"1", "2", "3"}}) {
        const nlohmann::ordered_json a = Run(bad);
        EXPECT_EQ(a["ok"], false);
        EXPECT_TRUE(a.contains("error"));
    }
}

}  // namespace
