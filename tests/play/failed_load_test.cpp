// A level that cannot be played never leaves the screen covered: the load is given up with a
// log line and the main menu comes up, uncovering the screen itself.
#include <gtest/gtest.h>

#include "flow/main_controller.h"
#include "play/play_fixture.h"

namespace {

struct BrokenLevel {
    const char* name;
    const char* list;  // chapter 1's list
    const char* file;  // Levels/Chapter_1/level_1.json, or none
};

class FailedLoadTest : public PlayFixture, public ::testing::WithParamInterface<BrokenLevel> {};

TEST_P(FailedLoadTest, ReturnsToTheMainMenuThroughTheCover) {
    const BrokenLevel c = GetParam();
    WriteText("Levels/chapter_1.json", c.list);
    WriteText("Levels/chapter_2.json", R"({"items":[]})");
    if (c.file != nullptr) {
        WriteText("Levels/Chapter_1/level_1.json", c.file);
    }
    Boot(0, 5, 1);
    Seconds(1.0);
    EXPECT_EQ(engine.ActiveSceneName(), scenes::kMainSceneName);
    EXPECT_NE(MainController::Instance(), nullptr);
    EXPECT_EQ(PlayController::Instance(), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Level 1 cannot be played"));
    const Overlay* cover = TransitionManager::Instance()->GetOverlay();
    EXPECT_FLOAT_EQ(cover->Base()->color.a, 0) << "the menu lifted the cover";
    EXPECT_FALSE(cover->Base()->raycastTarget) << "and nothing blocks the menu";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoadTest,
    ::testing::Values(BrokenLevel{"NoEntry", R"({"items":[{"l":2,"p":"level_2.json"}]})", nullptr},
                      BrokenLevel{"NoFile", R"({"items":[{"l":1,"p":"level_1.json"}]})", nullptr},
                      BrokenLevel{"NotJson", R"({"items":[{"l":1,"p":"level_1.json"}]})",
                                  "{not json"},
                      BrokenLevel{"NoSlots", R"({"items":[{"l":1,"p":"level_1.json"}]})",
                                  R"({"c":1,"l":1,"sl":[]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
