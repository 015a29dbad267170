// GameArea: where the game sits in a window. Phones are 9:16 to 9:21 and tablets 3:4; a window
// wider than 3:4 shows the game at 3:4, centred, with dark bands beside it, so no level is ever
// laid out for a shape it was not made for. The game only ever sees the area's size as its
// screen; the backend maps pointer positions into it and draws the bands.
//
// SafeInsets: the strips of the screen a phone keeps for itself (a notch, rounded corners, the
// home indicator). The layout keeps every control and the board clear of them.
#pragma once

#include <optional>
#include <string>

#include "engine/rect_transform.h"

namespace engine {

// The widest shape the game is drawn at (width / height).
inline constexpr float kWidestGameAspect = 3.0f / 4.0f;
// Every control keeps this share of the screen's short side from the screen's edges (the
// board's tiles keep the same margin).
inline constexpr float kEdgeMarginShare = 0.02f;

// Top, right, bottom and left strips in pixels.
struct SafeInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;

    bool operator==(const SafeInsets&) const = default;
};

// "T,R,B,L" (four whole pixel counts from 0 to 8192), or none.
std::optional<SafeInsets> ParseSafeInsets(const std::string& text);
std::string ToString(const SafeInsets& insets);

struct GameArea {
    // In window pixels from the window's top-left corner, y down, as the system reports.
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;

    // The game area of a window: all of it up to 3:4, else the centred 3:4 part (without
    // `bands`, all of it: a picture that is not a phone screen, such as the square icon).
    static GameArea Fit(int windowWidth, int windowHeight, bool bands = true);

    // The window point lies on the game (not on a band).
    bool Contains(Vec2 windowPoint) const;
    // A window point relative to the area's top-left corner, held onto the area.
    Vec2 Local(Vec2 windowPoint) const;
    // The window's insets as insets of the game area: a band already keeps the game clear of a
    // side strip. Insets that would leave less than half of either side are refused (logged)
    // and none are used, so a bad value never squeezes the game to nothing.
    SafeInsets InsetsOf(const SafeInsets& windowInsets, int windowWidth, int windowHeight) const;
};

// The screen rectangle (pixels, origin bottom-left, y up) left inside the insets.
Rect SafeRect(int screenWidth, int screenHeight, const SafeInsets& insets);

}  // namespace engine
