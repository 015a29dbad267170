// The notice for the splash scene: a root canvas above the message boxes holding "Toast", a
// pill in the theme's foreground with its text in the base colour, low on the screen above
// the clear button. It takes no touch.
#pragma once

class Toast;

namespace scenes {

inline constexpr int kToastSortingOrder = 950;

Toast* BuildToast();

}  // namespace scenes
