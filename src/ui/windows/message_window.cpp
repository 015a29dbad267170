// MessageWindow: labels, stored callbacks and the button presses signalled up.
#include "ui/windows/message_window.h"

#include "engine/game_object.h"
#include "ui/buttons/common_button.h"

// Carries a message from the controller to the labels, and a button press back to whoever asked
// for the box. The controller calls UpdateMessage and then Open; a press runs PerformClick1 or
// PerformClick2, which ask the controller to close. That comes back to Close here, and the stored
// callback runs when the animation completes. Tweens and buttons hold the window through a Ref, so
// their lambdas do nothing once it is gone.
void MessageWindow::Initialize() {
    WindowBase::Initialize();
}

void MessageWindow::Open(Callback doneCallback) {
    WindowBase::Open(std::move(doneCallback));
}

void MessageWindow::Close(bool init, Callback doneCallback) {
    WindowBase::Close(init, engine::Bound(this, [cb = std::move(doneCallback)](MessageWindow&) {
                          if (cb) {
                              cb();
                          }
                      }));
}

void MessageWindow::UpdateMessage(const std::string& titleText, const std::string& message,
                                  Callback button1Callback, Callback button2Callback) {
    // Kept apart from the labels so that TitleText and CommentText answer even when a label is
    // missing.
    shownTitle = titleText;
    shownComment = message;
    if (engine::Text* t = title.Get()) {
        t->text = titleText;
    }
    if (engine::Text* c = comment.Get()) {
        c->text = message;
    }
    // Both are replaced each time, so a null argument also clears the callback of the previous
    // message.
    exeCallback1 = std::move(button1Callback);
    exeCallback2 = std::move(button2Callback);
    // Wired once per button: a box shown again must not run its click twice.
    WireButton(button1.Get(), wired1, &MessageWindow::PerformClick1);
    WireButton(button2.Get(), wired2, &MessageWindow::PerformClick2);
}

void MessageWindow::WireButton(CommonButton* button, bool& wired, void (MessageWindow::*click)()) {
    if (!button || wired) {
        return;
    }
    button->AddListner(engine::Bound(this, [click](MessageWindow& window) { (window.*click)(); }));
    wired = true;
}

void MessageWindow::PerformClick1() {
    OnButtonPressed.Invoke(*this, MessageButton::First);
}

void MessageWindow::PerformClick2() {
    OnButtonPressed.Invoke(*this, MessageButton::Second);
}

void MessageWindow::RunButtonCallback(MessageButton button) const {
    // A copy: the callback may show a new message into this very window.
    const Callback cb = button == MessageButton::First ? exeCallback1 : exeCallback2;
    if (cb) {
        cb();
    }
}
