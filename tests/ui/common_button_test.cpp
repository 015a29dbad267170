// CommonButton: the click sound, the listener order, the interactable gate, what ClearListner
// removes and the label look-up; clicks arrive through the event system as a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/buttons/common_button.h"
#include "ui/ui_fixture.h"

namespace {

// The tests put a CommonButton on a panel, tap it through simulated input and check which
// listeners ran and which sounds were asked for. Listeners push their names into `calls`, so the
// vector records the order as well as the number of runs. Listeners come in through AddListner or
// straight through onClick, and ClearListner treats the two differently.
class CommonButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject& obj = Panel("Button", Canvas());
        button = obj.AddComponent<CommonButton>();
    }
    void Click() { TapCentreOf(button->gameObject()); }

    CommonButton* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CommonButtonTest, ATapPlaysTheClickSoundAndRunsListenersInOrder) {
    button->AddListner([&] { calls.push_back("first"); });
    // Added directly to onClick between two AddListner calls, this one also runs between them:
    // both ways feed one ordered list.
    button->onClick.Add([&] { calls.push_back("scene"); });
    button->AddListner([&] { calls.push_back("second"); });
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "scene", "second"}));
    EXPECT_EQ(Count(Effects(), "Button"), 1);
    EXPECT_TRUE(haptics->Recorded().empty()) << "a click plays no haptic";
}

TEST_F(CommonButtonTest, NotInteractableRunsNothingAndStaysSilent) {
    button->AddListner([&] { calls.push_back("listener"); });
    // The flag is read at the time of the click, so setting it back is enough and the listener
    // need not be added again. The single call at the end shows that the refused tap was not kept
    // for later.
    button->interactable = false;
    Click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Count(Effects(), "Button"), 0);
    button->interactable = true;
    Click();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CommonButtonTest, ClearListnerSilencesUntilTheSoundIsAddedBackWhichItNeverIs) {
    button->onClick.Add([&] { calls.push_back("scene"); });
    button->AddListner([&] { calls.push_back("runtime"); });
    // This drops the listener added through AddListner and the click sound, but not the one added
    // to onClick. The next tap therefore records only "scene".
    button->ClearListner();
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"})) << "the scene's own listener stays";
    EXPECT_EQ(Count(Effects(), "Button"), 0);
    button->AddListner([&] { calls.push_back("again"); });
    Click();
    EXPECT_EQ(calls.back(), "again");
    EXPECT_EQ(Count(Effects(), "Button"), 0) << "adding listeners does not bring the sound back";
}

TEST_F(CommonButtonTest, AnEmptyCallbackAddsNoListener) {
    const size_t before = button->onClick.ListenerCount();
    button->AddListner(nullptr);
    EXPECT_EQ(button->onClick.ListenerCount(), before);
}

TEST_F(CommonButtonTest, ATapThatEndsElsewhereIsNoClick) {
    button->AddListner([&] { calls.push_back("listener"); });
    const engine::Vec2 centre = button->rectTransform()->ScreenRect().Center();
    // Press and release go into separate frames, each with BeginFrame, input and Step, so the
    // press is handled at the centre before the pointer leaves.
    engine.Input().BeginFrame();
    engine.Input().MouseMove(centre);
    engine.Input().MouseButton(0, true);
    engine.Step(1.0 / 60.0);
    engine.Input().BeginFrame();
    engine.Input().MouseMove({1, 1});
    engine.Input().MouseButton(0, false);
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommonButtonTest, UpdateTextTakesTheObjectsOwnLabelFirstThenAChilds) {
    engine::GameObject* child = engine::GameObject::CreateUI("Label", &button->gameObject());
    auto* childLabel = child->AddComponent<engine::Text>();
    button->UpdateText("child");
    EXPECT_EQ(childLabel->text, "child");
    // The label is looked up again on each UpdateText, so a Text added later to the button itself
    // takes over from the child's, which keeps its old words.
    auto* own = button->gameObject().AddComponent<engine::Text>();
    button->UpdateText("own");
    EXPECT_EQ(own->text, "own");
    EXPECT_EQ(childLabel->text, "child");
}

}  // namespace
