// MessageController: the only way to show a message box. One window per MessageType among its
// children, one box at a time: a new message closes the shown box first (none of its
// callbacks run) and opens when that close ends. The open flag drops the moment a close
// starts, so a button callback may open the next box at once. A spinner box gives up after
// 20 seconds on a named timer that every close of it cancels. Kept alive across scene loads.
// A window signals its button presses up; the controller closes the shown box and then has the
// pressed window run that button's callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/back_action.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/overlay.h"
#include "ui/windows/message_type.h"
#include "ui/windows/message_window.h"

class MessageController : public engine::Component,
                          public engine::SingleInstance<MessageController, true> {
public:
    using Callback = std::function<void()>;
    static constexpr float kSpinnerSeconds = 20;
    static constexpr const char* kSpinnerTimer = "StopSpinnerSchedule";

    MessageController() : engine::Component(false) {}

    // The rectangle that holds the windows; centred by Initialize when set.
    engine::Ref<engine::GameObject> contents;

    // Takes the active windows and the overlay among the children and collapses them at once.
    void Initialize();
    void ShowMessage(MessageType type, const std::string& title, const std::string& message,
                     Callback button1Callback = nullptr, Callback button2Callback = nullptr,
                     Callback noresponseCallback = nullptr);
    // Closes the shown box; `doneCallback` runs when its close animation has ended (never when
    // no box is shown).
    void Close(Callback doneCallback = nullptr);
    void StopSpinnerSchedule();
    void CancelSpinnerSchedule();

    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool value) { isOpened = value; }
    MessageWindow* CurrentWindow() const { return currentWindow.Get(); }
    Overlay* GetOverlay() const { return overlay.Get(); }
    const std::vector<engine::Ref<MessageWindow>>& Windows() const { return windows; }

private:
    MessageWindow* GetWindow(MessageType type) const;
    bool OnBack();
    // A button of `window` was pressed: the shown box closes, then the button's callback runs.
    void Pressed(MessageWindow& window, MessageButton button);
    // Stops hearing the windows taken by an earlier Initialize.
    void LeaveWindows();

    std::vector<engine::Ref<MessageWindow>> windows;
    std::vector<engine::EventToken> pressTokens;  // by window
    engine::Ref<Overlay> overlay;
    engine::Ref<MessageWindow> currentWindow;
    Callback responseCallback;
    bool isOpened = false;
    // Back presses the open box's cancel button (a single box's only button); a spinner waits.
    engine::BackRegistration back;
};
