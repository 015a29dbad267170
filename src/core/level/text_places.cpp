// Filling a pattern's places in one pass over the pattern.
#include "core/level/text_places.h"

#include <cstddef>

namespace {

// More digits than this are no place of ours, and they keep the index far from overflow.
constexpr size_t kMaxIndexDigits = 3;

}  // namespace

// Each '[' is settled in turn: the text before it is copied, then a value or the bare bracket.
// Inserted values are not scanned again. With the single value "A", "x[0][7]" gives "xA[7]".
std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('[', at);
        if (open == std::string_view::npos) {
            break;
        }
        out.append(pattern, at, open - at);
        size_t index = 0;
        size_t end = open + 1;
        while (end < pattern.size() && end - open <= kMaxIndexDigits && pattern[end] >= '0' &&
               pattern[end] <= '9') {
            index = index * 10 + static_cast<size_t>(pattern[end] - '0');
            ++end;
        }
        // At least one digit must be read and ']' must follow at once. "[]" fails, and so does
        // "[1000]", where reading stops after three digits.
        const bool isPlace = end > open + 1 && end < pattern.size() && pattern[end] == ']';
        if (isPlace && index < values.size()) {
            out += values[index];
            at = end + 1;
        } else {
            // Only the bracket is copied, so a place starting right behind it is still found:
            // "[[0]" keeps one '[' and fills the rest.
            out += '[';
            at = open + 1;
        }
    }
    if (at < pattern.size()) {
        out.append(pattern, at, std::string_view::npos);
    }
    return out;
}

std::string ShareText(std::string_view pattern, const std::string& title, int32_t level,
                      std::string_view link) {
    std::string text = FillPlaces(pattern, {title, std::to_string(level)});
    // Added after the filling, so brackets in the link stay as they are.
    text += '\n';
    text += link;
    return text;
}
