// Deterministic random numbers; see random_source.h.
#include "random_source.h"

// Advances the state by a fixed step and scrambles a copy of it, so the sequence depends on the
// seed alone, and an extra draw anywhere shifts all later ones.
uint64_t RandomSource::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t RandomSource::Int(int32_t lo, int32_t hi) {
    if (hi <= lo) {
        return lo;
    }
    // Widened to 64 bits because hi - lo can exceed the int32_t range.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v = Next();
    while (v >= limit) {
        v = Next();
    }
    return static_cast<int32_t>(static_cast<int64_t>(lo) + static_cast<int64_t>(v % span));
}

double RandomSource::Real() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the result
    // stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}
