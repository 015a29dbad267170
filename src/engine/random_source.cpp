/*
 * Each draw takes its number from one mt19937 in a shared Source, fetched through TheSource and
 * used under its mutex. Reseeding with the same value and repeating the same calls in the same
 * order gives the same numbers.
 */
#include "engine/random_source.h"

#include <chrono>
#include <mutex>
#include <random>

#include "engine/context.h"

namespace engine {
namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 gen{static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count())};
};

Source& TheSource() {
    return CurrentPart<Source>();
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    s.gen.seed(seed);
}

float Random::value() {
    // Takes no lock here: Range locks the mutex, which is not recursive.
    return Range(0.0f, 1.0f);
}

float Random::Range(float min, float max) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    const double u = static_cast<double>(s.gen()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * u);
}

int Random::Range(int min, int max) {
    // An empty range returns early, which avoids a modulo by zero and leaves the sequence
    // unadvanced.
    if (max <= min) {
        return min;
    }
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    const uint32_t span = static_cast<uint32_t>(max - min);
    // With min 2 and max 5 the span is 3, so a draw of 7 gives 2 + 1 = 3.
    return min + static_cast<int>(s.gen() % span);
}

}  // namespace engine
