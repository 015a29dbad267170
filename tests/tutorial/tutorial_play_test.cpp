// The tutorial overlay in the real play scene: the level's type once it is playable, fingers
// asked for by Show and never by paging, and hints refused on every tutorial level while a
// level without one handles them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/finger.h"
#include "core/board/tile_group.h"
#include "core/level/usable_cells.h"
#include "engine/camera.h"
#include "flow/tutorial_background.h"
#include "flow/tutorial_controller.h"
#include "platform/localization/localization.h"
#include "play/play_fixture.h"
#include "ui/buttons/common_button.h"

namespace {

// Boots the real play scene with a chosen level, lets scene time run with Seconds, and then reads
// the tutorial overlay, the board and the message box. SetUp writes the chapter data before each
// test body calls Boot, and the overlay is reached through its singleton, which each test checks
// before using it. The derived fixtures add parameters: one repeats the hint refusal over several
// levels, the other compares the overlay's band with the tile groups for each level and screen
// shape.
class TutorialPlayTest : public PlayFixture {
protected:
    void SetUp() override { WriteChapter(6); }
    TutorialController& Tutorial() const { return *TutorialController::Instance(); }
    // A finger counts only while its reference is live and its object is active in the hierarchy,
    // so cleared or hidden fingers add nothing. The reference is tested first, which keeps a dead
    // one from being dereferenced.
    size_t FingerCount() const {
        size_t n = 0;
        for (const auto& ref : Board()->fingers) {
            n += ref && ref->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }
    // A failed ASSERT here leaves only this helper, so the calling test carries on. The wait at
    // the end gives the page change time to finish before the caller looks at the result.
    void PressTutorialButton(bool next) {
        TutorialButton* button = (next ? Tutorial().nextButton : Tutorial().prevButton).Get();
        ASSERT_NE(button, nullptr);
        button->GetComponent<CommonButton>()->OnPointerClick();
        Seconds(1.8);
    }
};

TEST_F(TutorialPlayTest, TheFirstLevelPointsWithFingersOnlyWhenTheOverlayShows) {
    Boot(0);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    Seconds(1.5);
    EXPECT_EQ(Tutorial().CurrentType(), TutorialType::Default);
    ASSERT_NE(Tutorial().CurrentElm(), nullptr);
    ASSERT_TRUE(Tutorial().CurrentElm()->IsNeedFinger);
    EXPECT_GT(FingerCount(), 0u) << "Show asked the board for its fingers";

    // Starting from an empty board means that a finger counted later must come from a new request.
    // Next and then previous leads back to the page that needs fingers, so a count of zero there
    // shows that paging did not ask.
    Board()->ClearFingers();
    PressTutorialButton(true);
    PressTutorialButton(false);
    ASSERT_TRUE(Tutorial().CurrentElm()->IsNeedFinger) << "back on the finger page";
    EXPECT_EQ(FingerCount(), 0u) << "paging never asks for fingers";

    // The count was zero just before this, so fingers found after the hide and show can only come
    // from showing the overlay again.
    Play().HideElements(false);
    Seconds(0.6);
    Play().ShowElements();
    Seconds(1.5);
    EXPECT_GT(FingerCount(), 0u) << "showing the overlay again asks again";
}

class TutorialHintTest : public TutorialPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialHintTest, HintsAreRefusedOnATutorialLevel) {
    const int level = GetParam();
    Boot(5, GameManager::DefaultHintCount, level);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    ASSERT_EQ(Levels().SelectedLevel(), level);
    EXPECT_FALSE(Tutorial().IsDisabled());
    Play().ShowHint();
    Seconds(0.4);
    // Comparing with the localized text by key keeps the check independent of the wording. The
    // message also tells a refusal apart from a hint that simply did nothing.
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_NotAllowHintInTutorial"));
    PressBox(1);
    EXPECT_EQ(Levels().HintCount(), GameManager::DefaultHintCount) << "nothing used";
}

// Level 4 is left out because it has no tutorial; the next test uses it as the opposite case.
INSTANTIATE_TEST_SUITE_P(TutorialLevels, TutorialHintTest, ::testing::Values(1, 2, 3, 5, 6));

TEST_F(TutorialPlayTest, ALevelWithoutATutorialTakesHints) {
    // Same arguments as in the refusal test except for the level, so the different message comes
    // from the level alone.
    Boot(5, GameManager::DefaultHintCount, 4);
    ASSERT_NE(TutorialController::Instance(), nullptr) << "the play scene has its overlay";
    EXPECT_TRUE(Tutorial().IsDisabled());
    EXPECT_EQ(Tutorial().CurrentElm(), nullptr);
    Play().ShowHint();
    Seconds(0.4);
    EXPECT_EQ(BoxComment(), Localization::Get("Comment_UseHint"));
}

}  // namespace

namespace {

// The tutorial's band never lies over a group at the start of a level, on any screen shape.
struct BandCase {
    int level;
    ScreenShape shape;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BandCase& s, std::ostream* os) {
    *os << "level " << s.level << " at " << s.shape.name;
}

class TutorialBandTest : public TutorialPlayTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(TutorialBandTest, NoGroupStartsUnderTheBand) {
    const BandCase c = GetParam();
    // Replaces the chapter data that SetUp wrote, and has to happen before Boot.
    WriteChapter(6, 3);
    // The screen size is set before Boot so that the scene is laid out for this shape. The height
    // is fixed and the width is cut to whole pixels: an aspect of 0.5 would give 480 by 960.
    engine.screenHeight = 960;
    engine.screenWidth = static_cast<int>(960 * c.shape.aspect);
    Boot(c.level - 1, GameManager::DefaultHintCount, c.level);
    Seconds(1.5);
    auto* band = Tutorial().GetComponentInChildren<TutorialBackground>(true);
    ASSERT_NE(band, nullptr);
    // The rectangle of a hidden band would prove nothing, so the band has to be showing before it
    // is measured.
    ASSERT_TRUE(band->gameObject().activeInHierarchy());
    const engine::Rect bandRect = band->gameObject().rectTransform()->ScreenRect();
    const engine::Camera* cam = engine::Camera::main();
    for (const auto& ref : Board()->TileGroups) {
        TileGroup* group = ref.Get();
        ASSERT_NE(group, nullptr);
        // Refreshes the group's bounds so that the corners read below match where its tiles are
        // now.
        group->UpdateBounds();
        const float low = cam->WorldToScreenPoint(group->GroupBound.Min()).y;
        const float high = cam->WorldToScreenPoint(group->GroupBound.Max()).y;
        // Only heights are compared, so a group beside the band fails as well. With a band from
        // 100 to 300, a group passes if its top is below 100 or its bottom is above 300; touching
        // an edge fails.
        EXPECT_TRUE(high < bandRect.y || low > bandRect.y + bandRect.height)
            << "group " << group->Group << " spans " << low << " ... " << high << ", the band "
            << bandRect.y << " ... " << bandRect.y + bandRect.height;
    }
}

// Crosses the five tutorial levels with every screen shape, so a shape added to kScreenShapes is
// covered without a change here.
std::vector<BandCase> BandCases() {
    std::vector<BandCase> out;
    for (int level : {1, 2, 3, 5, 6}) {
        for (const ScreenShape& shape : kScreenShapes) {
            out.push_back({level, shape});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(TutorialLevels, TutorialBandTest, ::testing::ValuesIn(BandCases()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. A shape called 9:16 on level 2
                             // would become Level2_9_16.
                             std::string name = "Level" + std::to_string(info.param.level) + "_" +
                                                std::string(info.param.shape.name);
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) { return ch == ':' || ch == '.'; }, '_');
                             return name;
                         });

}  // namespace
