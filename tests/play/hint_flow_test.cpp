// The hint flow: refused on tutorial levels, refused when no group is left, a recharge offer
// with no hints left, otherwise a confirmation that uses one hint on the next group in group
// order. A reward refills to the default count and uses one at once.
#include <gtest/gtest.h>

#include "play/play_fixture.h"

namespace {

// Chain levels place group g's solution at cell (0, g), so a group number is enough to find its
// marker. Each test boots with a known hint count, opens a box through AskHint, answers it with
// PressBox, then compares the count, the hint index and the markers.
class HintFlowTest : public PlayFixture {
protected:
    // The hint marker of group g's solution cell (0, g) has grown.
    static bool Hinted(int group) {
        const VirtualGrid* cell = GridController::Instance()->GetGrid(0, group);
        return cell->Hint->transform().localScale().x > 0.5f;
    }
    void AskHint() {
        Play().ShowHint();
        Seconds(0.4);
    }
};

TEST_F(HintFlowTest, ThreeHintsOnFourGroupsThenTheRecharge) {
    WriteChapter(9, 4);
    // Three hints for four groups: they run out while group 4 is still unhinted, which is what
    // brings up the recharge offer.
    Boot(6, 3);  // level 7: no tutorial
    std::vector<int32_t> updates;
    Levels().OnUpdateHint.Add([&updates](int32_t n) { updates.push_back(n); });
    for (int group = 1; group <= 3; ++group) {
        AskHint();
        // The fixture's en.json has no text for this key, so the box shows the key itself; the
        // titles are in that file and come back as text.
        ASSERT_EQ(BoxComment(), "Comment_UseHint") << "group " << group;
        EXPECT_EQ(Box()->Type, MessageType::Double);
        EXPECT_EQ(Box()->TitleText(), "Use a hint");
        EXPECT_FALSE(Hinted(group)) << "nothing is used before the confirmation";
        PressBox(1);
        Seconds(0.3);
        EXPECT_TRUE(Hinted(group)) << "group " << group;
        EXPECT_EQ(Levels().HintCount(), 3 - group);
        EXPECT_EQ(Play().CurrentHintIndex(), group);
    }
    EXPECT_EQ(updates, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_FALSE(Hinted(4));

    AskHint();
    EXPECT_EQ(BoxComment(), "Comment_RechargeHint");
    EXPECT_EQ(Box()->Type, MessageType::Double);
    EXPECT_EQ(Box()->TitleText(), "Out of hints");
    PressBox(2);
    EXPECT_EQ(Levels().HintCount(), 0);
    EXPECT_FALSE(Hinted(4));

    Play().ChargeHintDone();  // the reward arrived
    Seconds(0.4);
    EXPECT_EQ(BoxComment(), "Comment_RechargeHintDone");
    EXPECT_EQ(Box()->Type, MessageType::Single);
    EXPECT_EQ(Levels().HintCount(), 0) << "the refill waits for the button";
    PressBox(1);
    Seconds(0.3);
    // Refilled to 5, then one used on group 4: 5 - 1 = 4.
    EXPECT_EQ(Levels().HintCount(), 4);
    EXPECT_TRUE(Hinted(4));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LevelManager::kHintCountKey), 4);

    AskHint();
    // The index is now 4, equal to the group count, so the request is refused although 4 hints are
    // left.
    EXPECT_EQ(BoxComment(), "Comment_NotEnoughHint") << "every group is hinted";
    EXPECT_EQ(Box()->Type, MessageType::Single);
    PressBox(1);
    EXPECT_EQ(Levels().HintCount(), 4);
}

TEST_F(HintFlowTest, CancellingUsesNothing) {
    WriteChapter(9, 2);
    Boot(6, 3);
    AskHint();
    PressBox(2);
    Seconds(0.3);
    EXPECT_EQ(Levels().HintCount(), 3);
    // Had the index moved, the next hint would skip group 1.
    EXPECT_EQ(Play().CurrentHintIndex(), 0);
    EXPECT_FALSE(Hinted(1));
}

TEST_F(HintFlowTest, HintsRestartFromTheFirstGroupOnEveryLoad) {
    WriteChapter(9, 2);
    // With 7 saved, level 8 is unlocked, so next from 7 loads it rather than wrapping to level 1.
    Boot(7, 5, 7);
    AskHint();
    PressBox(1);
    ASSERT_EQ(Play().CurrentHintIndex(), 1);
    Play().DoNextLevel();
    Seconds(kLoadSeconds);
    ASSERT_EQ(Levels().SelectedLevel(), 8);
    EXPECT_EQ(Play().CurrentHintIndex(), 0);
    EXPECT_FALSE(Hinted(1)) << "the grid was reset with the level";
    AskHint();
    PressBox(1);
    Seconds(0.3);
    EXPECT_TRUE(Hinted(1));
    // The count carries over the load while the index does not: 5 - 1 - 1 = 3.
    EXPECT_EQ(Levels().HintCount(), 3);
}

struct TutorialCase {
    int level;
    bool refused;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TutorialCase& s, std::ostream* os) {
    *os << "level " << s.level << (s.refused ? ", refused" : "");
}

class HintTutorialTest : public HintFlowTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(HintTutorialTest, TutorialLevelsRefuseHints) {
    const TutorialCase c = GetParam();
    WriteChapter(9, 2);
    Boot(8, 5, c.level);
    AskHint();
    EXPECT_EQ(BoxComment(), c.refused ? "Comment_NotAllowHintInTutorial" : "Comment_UseHint");
    // Button 1 confirms the hint in one case and only closes the refusal in the other, so the
    // count ends at 4 or stays at 5.
    PressBox(1);
    Seconds(0.3);
    EXPECT_EQ(Levels().HintCount(), c.refused ? 5 : 4);
}

// Level 4 is allowed between the refused levels 3 and 5, so a single upper limit on tutorial
// levels would fail here.
INSTANTIATE_TEST_SUITE_P(Levels, HintTutorialTest,
                         ::testing::Values(TutorialCase{1, true}, TutorialCase{2, true},
                                           TutorialCase{3, true}, TutorialCase{4, false},
                                           TutorialCase{5, true}, TutorialCase{6, true},
                                           TutorialCase{7, false}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
