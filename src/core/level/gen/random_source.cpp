// Deterministic random numbers; see random_source.h.
#include "core/level/gen/random_source.h"

int32_t RandomSource::Int(int32_t lo, int32_t hi) {
    if (hi <= lo) {
        return lo;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v = Next();
    while (v >= limit) {
        v = Next();
    }
    return static_cast<int32_t>(static_cast<int64_t>(lo) + static_cast<int64_t>(v % span));
}
