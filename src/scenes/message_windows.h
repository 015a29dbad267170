// The message controller's object for the splash scene: a root canvas above the options
// window holding the dimming overlay and, in "Contents", the three boxes
// "MessageWindow_Single" (Button1: confirm), "MessageWindow_Double" (Button1: confirm,
// Button2: cancel) and "MessageWindow_Spinner" (a turning mark, no button). Buttons are direct
// children of their window, so "MessageWindow_Double/Button1" names one. Initialize is left to
// the start-up sequence.
#pragma once

class MessageController;

namespace scenes {

MessageController* BuildMessageWindows();

}  // namespace scenes
