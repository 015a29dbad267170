// MessageWindow: labels, stored callbacks and the close-then-call button flow.
#include "ui/windows/message_window.h"

#include "engine/game_object.h"
#include "ui/buttons/common_button.h"
#include "ui/windows/message_controller.h"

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
    engine::Ref<MessageWindow> self(this);
    WindowBase::Close(init, [self, cb = std::move(doneCallback)] {
        if (MessageWindow* window = self.Get()) {
            window->CloseDone(cb);
        }
    });
}

void MessageWindow::CloseDone(const Callback& doneCallback) {
    if (doneCallback) {
        doneCallback();
    }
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
    // The flag is set only after a listener was added, so a button missing now can still be wired
    // by a later UpdateMessage.
    if (!button || wired) {
        return;
    }
    engine::Ref<MessageWindow> self(this);
    button->AddListner([self, click] {
        if (MessageWindow* window = self.Get()) {
            (window->*click)();
        }
    });
    wired = true;
}

void MessageWindow::PerformClick1() {
    MessageController* controller = MessageController::Instance();
    if (!controller) {
        return;
    }
    engine::Ref<MessageWindow> self(this);
    // A second press while the box is closing finds no current window in the controller, so its
    // lambda is dropped and, with no new box opened meanwhile, the callback runs once.
    controller->Close([self] {
        MessageWindow* window = self.Get();
        if (window && window->exeCallback1) {
            // A copy: the callback may show a new message into this very window.
            Callback cb = window->exeCallback1;
            cb();
        }
    });
}

void MessageWindow::PerformClick2() {
    MessageController* controller = MessageController::Instance();
    if (!controller) {
        return;
    }
    engine::Ref<MessageWindow> self(this);
    controller->Close([self] {
        MessageWindow* window = self.Get();
        if (window && window->exeCallback2) {
            Callback cb = window->exeCallback2;
            cb();
        }
    });
}
