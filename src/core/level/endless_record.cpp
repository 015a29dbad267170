// Endless record: read strictly; a damaged value is no run, never a half-read one.
#include "core/level/endless_record.h"

#include <cstdint>

#include "core/level/whole_number.h"

namespace endless_record {

// Writes a run as version, seed and step split by semicolons, and reads it back with a bound on
// each number. Decode settles the version before it looks at the other two, so text of a later
// version is told apart from damage whatever follows its first semicolon.
std::string Encode(const Run& run) {
    return std::to_string(kVersion) + ";" + std::to_string(run.seed) + ";" +
           std::to_string(run.step);
}

Decoded Decode(std::string_view text) {
    if (text.empty()) {
        return {std::nullopt, DecodeFault::Empty};
    }
    const size_t first = text.find(';');
    uint64_t version = 0;
    // The bound lies far above kVersion, so that a later version still reads as a number and
    // reaches the test below.
    if (first == std::string_view::npos ||
        !ReadWholeNumber<uint64_t>(text.substr(0, first), UINT32_MAX, &version) || version < 1) {
        return {std::nullopt, DecodeFault::Garbled};
    }
    if (version > static_cast<uint64_t>(kVersion)) {
        return {std::nullopt, DecodeFault::NewerVersion};
    }
    const std::string_view rest = text.substr(first + 1);
    const size_t second = rest.find(';');
    uint64_t seed = 0;
    uint64_t step = 0;
    if (second == std::string_view::npos ||
        !ReadWholeNumber<uint64_t>(rest.substr(0, second), kMaxSeed, &seed) ||
        !ReadWholeNumber<uint64_t>(rest.substr(second + 1), kMaxStep, &step)) {
        return {std::nullopt, DecodeFault::Garbled};
    }
    return {Run{seed, static_cast<int32_t>(step)}, DecodeFault::None};
}

}  // namespace endless_record
