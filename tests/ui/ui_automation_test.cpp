// The `ui` automation fragment: the message on show, the buttons on screen with their screen
// centres and interactable flags, paths for names that repeat, collapsed boxes left out.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/automation.h"
#include "scenes/message_windows.h"
#include "ui/buttons/common_button.h"
#include "ui/buttons/option_button.h"
#include "ui/ui_automation.h"
#include "ui/ui_fixture.h"
#include "ui/windows/message_controller.h"

namespace {

using nlohmann::ordered_json;

// Builds small UI scenes and reads back the JSON state that automation clients see.
// UiAutomationState is a snapshot, so a test takes a new one after each change and looks buttons
// up in it by name. The cases cover which buttons are listed, how they are named and placed, and
// when a message counts as open. The last test checks the key under which the state is registered.
class UiAutomationTest : public UiFixture {
protected:
    // Returns a pointer into `state`, or null when no button has that name. The state must outlive
    // the pointer, so callers keep it in a local variable, and it must already hold the "buttons"
    // key because a const lookup cannot add one.
    const ordered_json* Find(const ordered_json& state, const std::string& name) const {
        for (const auto& b : state["buttons"]) {
            if (b["name"] == name) {
                return &b;
            }
        }
        return nullptr;
    }
};

// At 2 units per pixel, (-270, -480) is 135 pixels left of and 240 below the screen centre at
// (270, 480), which gives (135, 240). A button that is not interactable is still listed, with its
// flag false, whereas an inactive one is left out.
TEST_F(UiAutomationTest, ListsButtonsWithScreenCentresAndTheirFlags) {
    engine::GameObject& canvas = Canvas();
    engine::GameObject& obj = Panel("OptionButton", canvas, {150, 150});
    obj.rectTransform()->SetAnchoredPosition({-270, -480});  // canvas units, 2 per pixel
    obj.AddComponent<OptionButton>()->interactable = false;
    engine::GameObject& hidden = Panel("HiddenButton", canvas);
    hidden.AddComponent<CommonButton>();
    hidden.SetActive(false);

    const ordered_json state = UiAutomationState();
    EXPECT_EQ(state["optionsOpen"], false);
    EXPECT_TRUE(state["message"].is_null());
    const ordered_json* option = Find(state, "OptionButton");
    ASSERT_NE(option, nullptr) << state.dump();
    EXPECT_NEAR((*option)["screen"][0].get<float>(), 135, 0.5f);
    EXPECT_NEAR((*option)["screen"][1].get<float>(), 240, 0.5f);
    EXPECT_EQ((*option)["interactable"], false);
    EXPECT_EQ(Find(state, "HiddenButton"), nullptr) << "inactive buttons are not listed";
}

TEST_F(UiAutomationTest, ReportsTheOpenMessageAndNamesItsButtonsByPath) {
    engine.BeginBuild();
    MessageController* controller = scenes::BuildMessageWindows();
    engine.EndBuild();
    controller->Initialize();
    // The boxes collapse on the update after Initialize, so the list of buttons is empty only once
    // a frame has run.
    Frames(1);
    ordered_json state = UiAutomationState();
    EXPECT_TRUE(state["message"].is_null());
    EXPECT_TRUE(state["buttons"].empty()) << "collapsed boxes cannot be tapped: " << state.dump();

    controller->ShowMessage(MessageType::Double, "Use a hint", "Show where a group goes?");
    // Long enough for the box to open, so its buttons have an area on screen and are listed.
    Seconds(0.4);
    state = UiAutomationState();
    // ordered_json compares keys in the order they were inserted, so the state must write type,
    // title and comment in this order.
    EXPECT_EQ(state["message"], (ordered_json{{"type", "Double"},
                                              {"title", "Use a hint"},
                                              {"comment", "Show where a group goes?"}}));
    // Button1 exists in more than one box, so the name includes its window. The single box is
    // still collapsed, and its Button1 stays out of the list.
    EXPECT_NE(Find(state, "MessageWindow_Double/Button1"), nullptr) << state.dump();
    EXPECT_NE(Find(state, "MessageWindow_Double/Button2"), nullptr);
    EXPECT_EQ(Find(state, "MessageWindow_Single/Button1"), nullptr);

    controller->Close();
    EXPECT_TRUE(UiAutomationState()["message"].is_null()) << "null from the start of a close";
}

TEST_F(UiAutomationTest, RegistersUnderTheUiKey) {
    engine::Automation automation;
    AddUiAutomationState(automation);
    ASSERT_EQ(automation.States().size(), 1u);
    EXPECT_EQ(automation.States()[0].first, "ui");
}

}  // namespace
