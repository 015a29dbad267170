// A level that cannot be played never leaves the screen covered: the load is given up with a
// log line and a one-button message, the main menu comes up, uncovering the screen itself,
// and the chapter's selection is left on a level that can be played.
#include <gtest/gtest.h>

#include "flow/main_controller.h"
#include "platform/localization/localization.h"
#include "play/play_fixture.h"

namespace {

struct BrokenLevel {
    const char* name;
    const char* list;  // chapter 1's list
    const char* file;  // Levels/Chapter_1/level_1.json, or none
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BrokenLevel& s, std::ostream* os) {
    *os << s.name;
}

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
    EXPECT_EQ(engine.ActiveSceneName(), scene_names::kMain);
    EXPECT_NE(MainController::Instance(), nullptr);
    EXPECT_EQ(PlayController::Instance(), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("Level 1 cannot be played"));
    const Overlay* cover = TransitionManager::Instance()->GetOverlay();
    EXPECT_FLOAT_EQ(cover->Base()->color->a, 0) << "the menu lifted the cover";
    EXPECT_FALSE(cover->Base()->raycastTarget) << "and nothing blocks the menu";
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_LevelUnplayable")) << "the player is told";
    EXPECT_TRUE(Box()->gameObject().name().find("Single") != std::string::npos);
    PressBox(1);
    EXPECT_FALSE(MessageController::Instance()->IsOpened());
}

TEST_F(PlayFixture, AFailedPreviousLevelLeavesTheSelectionOnTheLevelShown) {
    WriteChapter(5);
    WriteText("Levels/Chapter_1/level_2.json", R"({"c":1,"l":2,"sl":[{"t":999,"g":1}]})");
    Boot(4, GameManager::DefaultHintCount, 3);
    ASSERT_NE(Board(), nullptr);
    Play().DoPrevLevel();
    Seconds(kLoadSeconds + 1.0);
    EXPECT_EQ(engine.ActiveSceneName(), scene_names::kMain);
    EXPECT_TRUE(engine::Debug::Contains("Level 2 cannot be played"));
    EXPECT_EQ(Levels().SelectedLevel_Ch1(), 3) << "the next start plays level 3, not 2 again";
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_LevelUnplayable"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedLoadTest,
    ::testing::Values(BrokenLevel{"NoEntry", R"({"items":[{"l":2,"p":"level_2.json"}]})", nullptr},
                      BrokenLevel{"NoFile", R"({"items":[{"l":1,"p":"level_1.json"}]})", nullptr},
                      BrokenLevel{"NotJson", R"({"items":[{"l":1,"p":"level_1.json"}]})",
                                  "{not json"},
                      BrokenLevel{"NoSlots", R"({"items":[{"l":1,"p":"level_1.json"}]})",
                                  R"({"c":1,"l":1,"sl":[]})"},
                      BrokenLevel{"OffTheGrid", R"({"items":[{"l":1,"p":"level_1.json"}]})",
                                  R"({"c":1,"l":1,"sl":[{"t":20,"g":1,"x":2147483647,"y":0}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
