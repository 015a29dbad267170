// Whole numbers in the game's own stored strings: plain decimal digits only (no sign, no
// spaces), the whole text, and at most `max`. Pure.
#pragma once

#include <charconv>
#include <string_view>

template <class T>
bool ReadWholeNumber(std::string_view text, T max, T* out) {
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return false;
    }
    T value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value > max) {
        return false;
    }
    *out = value;
    return true;
}
