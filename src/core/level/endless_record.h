// The endless run: its seed and its step (boards solved in it), kept as one versioned string so
// the store's own format never changes. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace endless_record {

inline constexpr int32_t kVersion = 1;
// Seeds stay within what `state` and the scripts write as plain digits.
inline constexpr uint64_t kMaxSeed = 999'999'999'999ull;
inline constexpr int32_t kMaxStep = 1'000'000;

struct Run {
    uint64_t seed = 0;
    int32_t step = 0;  // boards solved in the run
    bool operator==(const Run&) const = default;
};

// "1;SEED;STEP".
std::string Encode(const Run& run);

enum class DecodeFault { None, Empty, Garbled, NewerVersion };
struct Decoded {
    std::optional<Run> run;
    DecodeFault fault = DecodeFault::None;
};
Decoded Decode(std::string_view text);

}  // namespace endless_record
