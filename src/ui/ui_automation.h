// The `ui` key of the automation `state` answer: whether the options window is open, the
// message box on show (type, title, comment; null while none) and every tappable button on
// screen by name, with its screen centre (window pixels, origin bottom-left), whether it
// is interactable and whether it is drawn at full strength (`looksActive`: false for a faded
// control whose tap leads nowhere new). The action panel on show (name, title, comment, its
// actions' button names and labels; null while none) and the notice on show (its text; null
// while none). A message box's buttons, and any name that more than one active button
// carries, are given as "Parent/Name" (such as "MessageWindow_Double/Button1"), the path
// `tapui` accepts. Buttons of zero size on screen (the collapsed
// message boxes) are left out: nothing can tap them. Keys only grow.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Automation;
}

nlohmann::ordered_json UiAutomationState();
void AddUiAutomationState(engine::Automation& automation);
