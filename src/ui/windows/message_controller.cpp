// MessageController: replacement, closing and the spinner's give-up.
#include "ui/windows/message_controller.h"

#include "engine/game_object.h"
#include "platform/localization/localization.h"
#include "ui/audio/audio_manager.h"
#include "ui/buttons/common_button.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/overlay.h"

void MessageController::Initialize() {
    // Initialize may run again: without this each window would hold a second handler and one press
    // would be handled twice.
    LeaveWindows();
    for (MessageWindow* window : gameObject().GetComponentsInChildren<MessageWindow>(false)) {
        windows.emplace_back(window);
        pressTokens.push_back(window->OnButtonPressed.Add(
            this,
            [](MessageController& c, MessageWindow& w, MessageButton b) { c.Pressed(w, b); }));
    }
    overlay = GetComponentInChildren<Overlay>(true);
    if (Overlay* o = overlay.Get()) {
        o->Initialize();
        o->Hide(true, nullptr);
    }
    for (const auto& ref : windows) {
        if (MessageWindow* window = ref.Get()) {
            window->Initialize();
        }
    }
    if (engine::GameObject* holder = contents.Get()) {
        if (engine::RectTransform* rect = holder->rectTransform()) {
            rect->SetAnchoredPosition({0, 0});
        }
    }
    // Set once and kept between boxes, so OnBack itself has to turn the press down when none is
    // open.
    back.Set(engine::back_priority::kMessageBox, [this] { return OnBack(); });
}

void MessageController::LeaveWindows() {
    // windows and pressTokens are filled side by side, so token i belongs to window i; a window
    // that no longer exists is skipped.
    for (size_t i = 0; i < windows.size() && i < pressTokens.size(); ++i) {
        if (MessageWindow* window = windows[i].Get()) {
            window->OnButtonPressed.Remove(pressTokens[i]);
        }
    }
    windows.clear();
    pressTokens.clear();
}

// Close resets currentWindow as it starts, so a second press during the animation finds no shown
// box, its callback is dropped and the button's action runs once.
void MessageController::Pressed(MessageWindow& window, MessageButton button) {
    Close(
        engine::Bound(&window, [button](const MessageWindow& w) { w.RunButtonCallback(button); }));
}

bool MessageController::OnBack() {
    if (!isOpened) {
        return false;
    }
    const MessageWindow* window = currentWindow.Get();
    if (window == nullptr) {
        return true;
    }
    CommonButton* button =
        (window->Type == MessageType::Double ? window->button2 : window->button1).Get();
    // Clicking the button sends Back down the same path as a tap, through OnButtonPressed to
    // Pressed, so the box closes before its callback runs. A spinner takes the press and stays.
    if (window->Type != MessageType::Spinner && button != nullptr) {
        button->OnPointerClick();
    }
    return true;
}

MessageWindow* MessageController::GetWindow(MessageType type) const {
    for (const auto& ref : windows) {
        MessageWindow* window = ref.Get();
        if (window && window->Type == type) {
            return window;
        }
    }
    return nullptr;
}

void MessageController::ShowMessage(MessageType type, const std::string& title,
                                    const std::string& message, Callback button1Callback,
                                    Callback button2Callback, Callback noresponseCallback) {
    // With a box on show, the whole request is stored in the close callback and made again
    // afterwards; Close resets currentWindow, which lets the second call go past this test.
    if (currentWindow.Get()) {
        Close(engine::Bound(this, [type, title, message, b1 = std::move(button1Callback),
                                   b2 = std::move(button2Callback),
                                   nr = std::move(noresponseCallback)](MessageController& c) {
            c.ShowMessage(type, title, message, b1, b2, nr);
        }));
        return;
    }
    MessageWindow* window = GetWindow(type);
    currentWindow = window;
    if (!window) {
        return;
    }
    window->UpdateMessage(title, message, std::move(button1Callback), std::move(button2Callback));
    window->Open(nullptr);
    if (Overlay* o = overlay.Get()) {
        o->Show(false, nullptr);
    }
    isOpened = true;
    if (type == MessageType::Spinner) {
        responseCallback = std::move(noresponseCallback);
        // A timer left running would cut the new spinner's 20 seconds short.
        CancelInvoke(kSpinnerTimer);
        Invoke(kSpinnerTimer, kSpinnerSeconds, [this] { StopSpinnerSchedule(); });
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayAudio(AudioSourceType::Notification, 0);
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->PlayHaptic(HapticType::UIPOPUP);
    }
}

void MessageController::Close(Callback doneCallback) {
    MessageWindow* window = currentWindow.Get();
    if (window && window->Type == MessageType::Spinner) {
        CancelSpinnerSchedule();
    }
    if (window) {
        window->Close(false, [cb = std::move(doneCallback)] {
            if (cb) {
                cb();
            }
        });
    }
    if (Overlay* o = overlay.Get()) {
        o->Hide(false, nullptr);
    }
    // Reset while the window may still be scaling out, so a ShowMessage from here on opens its box
    // directly instead of waiting.
    currentWindow.Reset();
    isOpened = false;
}

// The timer's end: the spinner closes, a single box tells of the missing response, and once its
// button is pressed and it has closed, responseCallback runs.
void MessageController::StopSpinnerSchedule() {
    Close(engine::Bound(this, [](MessageController& controller) {
        controller.ShowMessage(MessageType::Single, Localization::Get("Title_Info"),
                               Localization::Get("Comment_NoResponse"),
                               engine::Bound(&controller, [](MessageController& c) {
                                   // Emptied before the call, since response may show another
                                   // spinner, which stores a new responseCallback that clearing
                                   // afterwards would wipe.
                                   Callback response = std::move(c.responseCallback);
                                   c.responseCallback = nullptr;
                                   if (response) {
                                       response();
                                   }
                               }));
    }));
}

// Leaves responseCallback alone: the give-up path cancels the timer through Close and still needs
// the callback for its notice.
void MessageController::CancelSpinnerSchedule() {
    CancelInvoke(kSpinnerTimer);
}
