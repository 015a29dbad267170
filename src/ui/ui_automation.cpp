// UI automation state: read through the controllers' Instance() on every answer.
#include "ui/ui_automation.h"

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine/focus_navigator.h"
#include "engine/game_object.h"
#include "engine/selectable.h"
#include "platform/ads/ad_card.h"
#include "platform/ads/ad_network.h"
#include "ui/buttons/common_button.h"
#include "ui/toast.h"
#include "ui/windows/action_panel.h"
#include "ui/windows/message_controller.h"
#include "ui/windows/message_window.h"

#if __has_include("ui/option_controller.h")
#include "ui/option_controller.h"
// Set only when the header exists, so that OptionsOpen still compiles without it and then answers
// false.
#define QUILLORY_HAS_OPTION_CONTROLLER 1
#endif

using nlohmann::ordered_json;

namespace {

bool OptionsOpen() {
#ifdef QUILLORY_HAS_OPTION_CONTROLLER
    if (const OptionController* options = OptionController::Instance()) {
        return options->IsOpened();
    }
#endif
    return false;
}

// Gives JSON null unless the controller is open and has a current window; either one alone is not
// enough to report a message.
ordered_json MessageState() {
    const MessageController* controller = MessageController::Instance();
    const MessageWindow* window = controller ? controller->CurrentWindow() : nullptr;
    if (!controller || !controller->IsOpened() || !window) {
        return nullptr;
    }
    // Each inner pair begins with a string, which makes nlohmann build an object here and not an
    // array of arrays.
    return {{"type", std::string(MessageTypeName(window->Type))},
            {"title", window->TitleText()},
            {"comment", window->CommentText()}};
}

// The pointers are raw and belong to the scene, so they are collected again for each answer and
// must not be kept beyond it.
std::vector<CommonButton*> ActiveButtons() {
    std::vector<CommonButton*> out;
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        return out;
    }
    for (const auto& root : e->Roots()) {
        for (CommonButton* button : root->GetComponentsInChildren<CommonButton>(false)) {
            // ButtonsState dereferences rectTransform() without a test of its own and relies on
            // this one.
            if (button->enabled() && button->rectTransform() &&
                !button->gameObject().IsBeingDestroyed()) {
                out.push_back(button);
            }
        }
    }
    return out;
}

ordered_json ButtonsState() {
    const std::vector<CommonButton*> buttons = ActiveButtons();
    // A full-screen ad takes every touch: nothing under it can be pressed, and its close
    // control is the one button there is.
    const ads::AdNetwork* network = ads::AdNetwork::Instance();
    const ads::AdCard* card = network != nullptr ? network->ShowingCard() : nullptr;
    // Names are counted over the whole collection before anything is listed. A button later
    // skipped for its size still counts: with two named "Ok", one of them empty, the other is
    // still listed with its parent's name in front.
    std::unordered_map<std::string, int> uses;
    for (const CommonButton* button : buttons) {
        ++uses[button->gameObject().name()];
    }
    ordered_json list = ordered_json::array();
    for (const CommonButton* button : buttons) {
        const engine::Rect r = button->rectTransform()->ScreenRect();
        // Written as a negation so that a NaN size is skipped too, as well as a zero or negative
        // one.
        if (!(r.width > 0 && r.height > 0)) {
            continue;
        }
        const engine::GameObject& obj = button->gameObject();
        std::string name = obj.name();
        const engine::GameObject* parent = obj.parent();
        // Buttons directly under a message window get the path even when their name is unique, so
        // their names don't change with what else is on screen. A root object has no parent to add
        // and keeps its plain name.
        if (parent && (uses[name] > 1 || parent->GetComponent<MessageWindow>())) {
            name = parent->name() + "/" + name;
        }
        const engine::Vec2 c = r.Center();
        list.push_back({{"name", name},
                        {"screen", {c.x, c.y}},
                        {"interactable", button->interactable && card == nullptr},
                        {"looksActive", button->LooksActive()}});
    }
    // The ad's control comes last, after the covered buttons, which stay listed but not
    // interactable. If the card offers no close button, nothing in the list can be pressed.
    if (const engine::Button* close = card != nullptr ? card->CloseButton() : nullptr) {
        const engine::Vec2 c = close->rectTransform()->ScreenRect().Center();
        list.push_back({{"name", close->gameObject().name()},
                        {"screen", {c.x, c.y}},
                        {"interactable", close->interactable},
                        {"looksActive", true}});
    }
    return list;
}

ordered_json PanelState() {
    const ActionPanel* panel = ActionPanel::Instance();
    if (panel == nullptr || !panel->IsOpened()) {
        return nullptr;
    }
    // Starts as an array so that a panel without actions gives [], where a default-constructed
    // value would give null.
    ordered_json actions = ordered_json::array();
    for (const ActionPanel::Action& action : panel->Actions()) {
        actions.push_back({{"name", action.name}, {"label", action.label}});
    }
    return {{"name", panel->gameObject().name()},
            {"title", panel->Title()},
            {"comment", panel->Comment()},
            {"actions", actions}};
}

// Null means no notice, while an empty string means one is showing without a label or with empty
// text. A notice fading out is still reported, because Toast clears its flag only when the fade
// completes.
ordered_json ToastState() {
    const Toast* toast = Toast::Instance();
    if (toast == nullptr || !toast->IsShowing()) {
        return nullptr;
    }
    return toast->Text();
}

// The control the keyboard focus ring is on, by its name (a path where the name repeats, as
// for the buttons), or null while the ring is hidden.
ordered_json FocusState() {
    engine::Engine* e = engine::Engine::Current();
    const engine::Selectable* focused = e != nullptr ? e->Focus().Focused() : nullptr;
    if (focused == nullptr) {
        return nullptr;
    }
    const engine::GameObject& obj = focused->gameObject();
    const engine::GameObject* parent = obj.parent();
    // Only the direct parent is tested, as in ButtonsState: "Ok" right under a message window "W"
    // gives "W/Ok" in both places.
    return parent != nullptr && parent->GetComponent<MessageWindow>() != nullptr
               ? parent->name() + "/" + obj.name()
               : obj.name();
}

}  // namespace

// Every key is written on each call, with null or false when there is nothing to report, and
// ordered_json keeps them in this order.
ordered_json UiAutomationState() {
    ordered_json out;
    out["optionsOpen"] = OptionsOpen();
    out["message"] = MessageState();
    out["buttons"] = ButtonsState();
    out["panel"] = PanelState();
    out["toast"] = ToastState();
    out["focus"] = FocusState();
    return out;
}

// Registers the function and not a finished value; it captures nothing, so the entry holds no
// pointer to a controller that may be gone later.
void AddUiAutomationState(engine::Automation& automation) {
    automation.AddState("ui", &UiAutomationState);
}
