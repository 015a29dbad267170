// Text helpers of the ad service: trimming ids, and filling its log lines, which are written
// with composite-format placeholders ({0} the name, {1} the reason, currency or amount, {2}
// the paid value; numbers in their shortest decimal form).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::AdMob {

// Without surrounding white space.
std::string Trimmed(std::string_view text);
std::string UpperCase(std::string_view text);

std::string FormatArg(const std::string& value);
std::string FormatArg(double value);
std::string FormatArg(int64_t value);

// `pattern` with {0}, {1}, {2} replaced by the arguments in order.
std::string FormatLine(std::string_view pattern, const std::string* args, size_t count);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    const std::string texts[] = {FormatArg(args)..., std::string()};
    return FormatLine(pattern, texts, sizeof...(A));
}

}  // namespace Tamsel::AdMob
