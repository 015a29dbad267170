// The game area and the safe insets; see game_area.h.
#include "engine/game_area.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/debug.h"

namespace engine {
namespace {

constexpr int kMaxInset = 8192;

// The whole piece must be a number. "12px" fails because parsing stops before the end, and an
// empty piece fails with an error code.
bool ParseInset(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0 && out <= kMaxInset;
}

}  // namespace

std::optional<SafeInsets> ParseSafeInsets(const std::string& text) {
    int values[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = rest.find(',');
        const bool last = i == 3;
        // The first three values need a comma after them and the fourth must have none: "1,2,3"
        // fails at the third value, "1,2,3,4,5" at the fourth.
        if (last != (comma == std::string_view::npos)) {
            return std::nullopt;
        }
        if (!ParseInset(rest.substr(0, comma), values[i])) {
            return std::nullopt;
        }
        rest = last ? std::string_view() : rest.substr(comma + 1);
    }
    return SafeInsets{values[0], values[1], values[2], values[3]};
}

std::string ToString(const SafeInsets& s) {
    return std::to_string(s.top) + "," + std::to_string(s.right) + "," + std::to_string(s.bottom) +
           "," + std::to_string(s.left);
}

GameArea GameArea::Fit(int windowWidth, int windowHeight, bool bands) {
    GameArea area;
    area.height = std::max(windowHeight, 1);
    area.width = std::max(windowWidth, 1);
    // For a 1600x1000 window the widest game is 750 pixels, so left becomes 425 and width 750.
    // When the spare width is odd, the right band gets the extra pixel.
    const auto widest =
        static_cast<int>(std::lround(static_cast<float>(area.height) * kWidestGameAspect));
    if (bands && area.width > widest) {
        area.left = (area.width - widest) / 2;
        area.width = std::max(widest, 1);
    }
    return area;
}

// The left and top edges belong to the area, the right and bottom edges do not.
bool GameArea::Contains(Vec2 p) const {
    return p.x >= static_cast<float>(left) && p.x < static_cast<float>(left + width) &&
           p.y >= static_cast<float>(top) && p.y < static_cast<float>(top + height);
}

// The clamp includes the far edge, so a point beyond the right side gives exactly width, a
// position Contains would refuse.
Vec2 GameArea::Local(Vec2 p) const {
    return {std::clamp(p.x - static_cast<float>(left), 0.0f, static_cast<float>(width)),
            std::clamp(p.y - static_cast<float>(top), 0.0f, static_cast<float>(height))};
}

SafeInsets GameArea::InsetsOf(const SafeInsets& w, int windowWidth, int windowHeight) const {
    // The right and bottom gaps are not stored, so they come from the window size. Each gap is
    // taken off its inset: a 60 pixel notch beside a 100 pixel band leaves 0, a 130 pixel one
    // leaves 30.
    const int right = std::max(windowWidth - left - width, 0);
    const int bottom = std::max(windowHeight - top - height, 0);
    const SafeInsets inside{std::max(w.top - top, 0), std::max(w.right - right, 0),
                            std::max(w.bottom - bottom, 0), std::max(w.left - left, 0)};
    // With a width of 750, side insets adding up to 375 pass and 376 are refused. One bad axis
    // drops all four insets.
    if (2 * (inside.left + inside.right) > width || 2 * (inside.top + inside.bottom) > height) {
        Debug::LogWarning("GameArea:: safe-area insets " + ToString(w) +
                          " leave too little of the " + std::to_string(width) + "x" +
                          std::to_string(height) + " game area; using none");
        return {};
    }
    return inside;
}

// With y up, the bottom inset is the rectangle's y: 750x1000 with top 40 and bottom 20 gives y 20
// and height 940. Each side stays at least 1 pixel.
Rect SafeRect(int screenWidth, int screenHeight, const SafeInsets& s) {
    return {static_cast<float>(s.left), static_cast<float>(s.bottom),
            static_cast<float>(std::max(screenWidth - s.left - s.right, 1)),
            static_cast<float>(std::max(screenHeight - s.top - s.bottom, 1))};
}

}  // namespace engine
