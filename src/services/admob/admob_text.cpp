// Text helpers of the ad service.
#include "services/admob/admob_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace Tamsel::AdMob {

// Cleans up ids and builds log text. The Format template in the header turns each argument into a
// string through a FormatArg overload, and FormatLine then puts those strings into the pattern by
// position. The helpers share no state.
std::string Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && space(text[begin])) {
        ++begin;
    }
    while (end > begin && space(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string FormatArg(const std::string& value) {
    return value;
}

std::string FormatArg(double value) {
    // The shortest form that reads back as the same number: 1 for 1.0, 0.5 for 0.5.
    // The program never changes the C locale, so the decimal mark is a point.
    char buffer[40];
    // 2.5 prints as "2" with one digit, which reads back as a different number, and as "2.5" with
    // two, which ends the loop. Seventeen digits are enough for any finite double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}

std::string FormatArg(int64_t value) {
    return std::to_string(value);
}

std::string FormatLine(std::string_view pattern, const std::string* args, size_t count) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // With one argument "Home", "{0}: {1}" becomes "Home: {1}", since an index without an
        // argument stays as text. Inserted text is not scanned again.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto index = static_cast<size_t>(pattern[i + 1] - '0');
            if (index < count) {
                out += args[index];
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Tamsel::AdMob
