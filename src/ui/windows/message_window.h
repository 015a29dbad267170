// MessageWindow: one message box. It shows a title and a comment and keeps a callback per
// button. A press is signalled up through OnButtonPressed: the controller showing the box closes
// it and then asks it to run that button's callback, read when the close animation ends, so a
// box refilled meanwhile runs its new message's callback.
#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"
#include "engine/graphic.h"
#include "engine/ref.h"
#include "ui/windows/message_type.h"
#include "ui/windows/window_base.h"

class CommonButton;

enum class MessageButton : uint8_t { First, Second };

class MessageWindow : public WindowBase {
public:
    MessageType Type = MessageType::Single;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> comment;
    engine::Ref<CommonButton> button1;
    engine::Ref<CommonButton> button2;

    // Raised with the box and the button when a button is pressed.
    engine::Event<MessageWindow&, MessageButton> OnButtonPressed;

    void Initialize() override;
    void Open(Callback doneCallback) override;
    void Close(bool init, Callback doneCallback) override;

    // Fills the labels, keeps the callbacks and wires each present button to its PerformClick.
    void UpdateMessage(const std::string& titleText, const std::string& message,
                       Callback button1Callback, Callback button2Callback);
    void PerformClick1();
    void PerformClick2();
    // Runs the callback the button has now, if any.
    void RunButtonCallback(MessageButton button) const;

    const std::string& TitleText() const { return shownTitle; }
    const std::string& CommentText() const { return shownComment; }

private:
    void WireButton(CommonButton* button, bool& wired, void (MessageWindow::*click)());

    Callback exeCallback1;
    Callback exeCallback2;
    bool wired1 = false;
    bool wired2 = false;
    std::string shownTitle;
    std::string shownComment;
};
