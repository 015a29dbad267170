// HintButton's counter: shown at Initialize, following OnUpdateHint while the button is
// enabled, missing changes while disabled until Initialize runs again.
#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "flow/level_manager.h"
#include "ui/buttons/button_factory.h"
#include "ui/buttons/hint_button.h"
#include "ui/buttons/hint_count.h"
#include "ui/ui_fixture.h"

namespace {

// SetUp gives a LevelManager three hints, builds the button inside a group and calls Initialize,
// which writes the first number. From then on SetHintCount raises OnUpdateHint and the enabled
// button rewrites the text that Badge() reads. The group is the button's parent, so tests switch
// the group to disable the button.
class HintButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        levels->SetHintCount(3);
        engine::GameObject& group = Panel("HintGroup", Canvas());
        engine.BeginBuild();
        button = button_factory::MakeHintButton("HintButton", group);
        // The source has to be in place before Initialize, which reads the current count through
        // it.
        button->SetHintSource([] { return LevelManager::Instance(); });
        engine.EndBuild();
        button->Initialize();
    }
    std::string Badge() const { return button->Count()->GetComponent<engine::Text>()->text; }

    LevelManager* levels = nullptr;
    HintButton* button = nullptr;
};

TEST_F(HintButtonTest, InitializeShowsTheCurrentCount) {
    ASSERT_NE(button->Count(), nullptr);
    EXPECT_EQ(Badge(), "3");
}

TEST_F(HintButtonTest, FollowsTheCountWhileEnabled) {
    // Zero is shown as "0" and not hidden, and 12 covers a second digit.
    for (int value : {2, 0, 5, 12}) {
        levels->SetHintCount(value);
        EXPECT_EQ(Badge(), std::to_string(value));
    }
}

TEST_F(HintButtonTest, ADisabledButtonMissesTheChangeUntilInitialize) {
    button->gameObject().parent()->SetActive(false);
    levels->SetHintCount(1);
    // Enabling resumes listening but does not read the count, so the badge still says 3 while the
    // manager holds 1.
    button->gameObject().parent()->SetActive(true);
    EXPECT_EQ(Badge(), "3");
    levels->SetHintCount(4);
    EXPECT_EQ(Badge(), "4") << "following again once enabled";
    button->gameObject().parent()->SetActive(false);
    levels->SetHintCount(2);
    button->gameObject().parent()->SetActive(true);
    button->Initialize();
    EXPECT_EQ(Badge(), "2");
}

TEST_F(HintButtonTest, ADestroyedButtonLeavesTheEvent) {
    const size_t before = levels->OnUpdateHint.ListenerCount();
    engine::Destroy(&button->gameObject());
    // Destroy is only queued, so a frame must pass before the button's single listener is gone.
    Frames(1);
    EXPECT_EQ(levels->OnUpdateHint.ListenerCount(), before - 1);
    levels->SetHintCount(7);  // nothing left to write into
}

TEST_F(HintButtonTest, HintCountWritesPlainDigits) {
    HintCount* count = button->Count();
    // UpdateCount is called directly, without the manager. The -1 shows that the value is written
    // as given, without clamping.
    for (int value : {0, 7, 42, -1}) {
        count->UpdateCount(value);
        EXPECT_EQ(Badge(), std::to_string(value));
    }
}

}  // namespace
