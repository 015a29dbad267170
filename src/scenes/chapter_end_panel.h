// The play screen's action panel for a chapter's end: "ChapterEndPanel", a root canvas above
// the options window and below the message boxes with its own dimming and a window of a
// title, a line of text, four wide action buttons ("ActionButton1" ... "ActionButton4",
// renamed to the action each shows) and "PanelCloseButton". Call inside a build batch.
#pragma once

class ActionPanel;

namespace scenes {

inline constexpr int kActionPanelSortingOrder = 880;

ActionPanel* BuildChapterEndPanel();

}  // namespace scenes
