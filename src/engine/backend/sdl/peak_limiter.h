// PeakLimiter: the last stage of the mix, so that any pile of voices plays below full scale
// instead of clipping. Quiet mixes (every sample at or under the knee) pass bit for bit; above
// it a soft knee bends the peaks towards the ceiling, which they never pass. No look-ahead,
// so no added latency: the gain drops on the sample that needs it, holds a moment and then
// recovers smoothly. Its state carries from one buffer to the next; it never allocates.
#pragma once

#include <cstdint>

namespace engine {

class PeakLimiter {
public:
    // Full scale is 1. The ceiling stays under -0.3 dBFS with room for a resampler's
    // overshoot; the knee sits above the music's own peaks, so music alone is never touched.
    static constexpr float kCeiling = 0.944f;  // -0.5 dBFS
    static constexpr float kKnee = 0.75f;      // -2.5 dBFS
    static constexpr float kHoldSeconds = 0.02f;
    static constexpr float kReleaseSeconds = 0.15f;  // time constant of the recovery

    // Limits `frames` interleaved stereo frames in place, one gain for both channels so the
    // stereo picture stays put.
    void Process(float* samples, int64_t frames);

    float Gain() const { return 1 - cut; }

    // The gain that takes a peak of `peak` to where the knee curve puts it (1 up to the knee).
    static float GainFor(float peak);

private:
    float cut = 0;  // 1 - gain
    int64_t holdLeft = 0;
};

}  // namespace engine
