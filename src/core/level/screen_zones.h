// The play screen's reserved zones: full-width rows of the safe area that belong to the
// interface, so that no group ever rests under a control, the level number or the tutorial
// text. A zone is measured in canvas units (the 1080 x 1920 reference canvas, scaled to fit the
// safe area) from the safe area's edge it hangs on, so it is the same share of the screen's
// width on every phone; it spans the whole width, so neither a left-handed layout nor a longer
// text in another language or a larger text size can move it. The play scene lays its controls
// out inside these rows and the board and the level tool keep groups out of them. Pure.
#pragma once

#include <array>
#include <string_view>

namespace screen_zones {

// The canvas every play-screen control is laid out on (the engine's Canvas reference).
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

enum class Edge { Bottom, Top };

struct Zone {
    std::string_view name;
    Edge edge = Edge::Bottom;
    float from = 0;  // canvas units from the edge
    float to = 0;
};

// The bottom row: options, share and hint, with room between them for two more round buttons
// (undo and restart), every slot 140 units wide on the 1080-unit row.
inline constexpr Zone kButtonRow{"ButtonRow", Edge::Bottom, 0, 210};
// The tutorial's band of text with its paging buttons, right above the button row; the clear
// button takes its place once a level is solved.
inline constexpr Zone kTutorialBand{"TutorialBand", Edge::Bottom, 250, 450};
// The level number between the previous and next level buttons.
inline constexpr Zone kLevelRow{"LevelRow", Edge::Top, 0, 210};

inline constexpr std::array<Zone, 3> kZones{kButtonRow, kTutorialBand, kLevelRow};

// The safe area's height in canvas units on a screen of `aspect` (width / height): the canvas
// keeps the reference width on screens narrower than 9:16 and the reference height otherwise.
float CanvasHeightAt(float aspect);

// A zone's rows as shares of the safe area's height, 0 at the bottom and 1 at the top.
struct Span {
    float lo = 0;
    float hi = 0;
};
Span ViewportSpan(const Zone& zone, float aspect);

}  // namespace screen_zones
