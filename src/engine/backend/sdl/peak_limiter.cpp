// The limiter's gain follows the loudest channel: down at once, up only after the hold. It
// keeps the cut (1 - gain) rather than the gain: a small cut decays on its own in float, where
// a gain just under 1 would stall a few steps short of unity.
#include "engine/backend/sdl/peak_limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"

namespace engine {

namespace {
static_assert(kAudioChannels == 2, "the limiter links a left and a right channel");
constexpr int64_t kHoldFrames =
    static_cast<int64_t>(PeakLimiter::kHoldSeconds * static_cast<float>(kAudioSampleRate));
// The share of the cut kept from one frame to the next while it recovers.
const float kReleaseKeep =
    std::exp(-1.0f / (PeakLimiter::kReleaseSeconds * static_cast<float>(kAudioSampleRate)));
// A cut this small is inaudible; dropping it lets quiet passages through bit for bit again.
constexpr float kUnitySnap = 1e-5f;
}  // namespace

float PeakLimiter::GainFor(float peak) {
    if (!(peak > kKnee)) {
        return 1;
    }
    // Above the knee the peak follows a tanh towards the ceiling: smooth where it joins the
    // straight line (same slope) and never above the ceiling, however loud the input.
    const float room = kCeiling - kKnee;
    const float shaped = kKnee + room * std::tanh((peak - kKnee) / room);
    return shaped / peak;
}

void PeakLimiter::Process(float* samples, int64_t frames) {
    // Locals, not members, in the loop: the samples are floats too, and the compiler would
    // otherwise reload the state after every write in case they overlap.
    float cutNow = cut;
    int64_t hold = holdLeft;
    for (int64_t i = 0; i < frames; ++i) {
        float* frame = samples + i * kAudioChannels;
        // The cut this frame gets unless its own peak asks for more: held, or on its way back.
        if (hold > 0) {
            --hold;
        } else if (cutNow > 0) {
            cutNow *= kReleaseKeep;
            if (cutNow < kUnitySnap) {
                cutNow = 0;
            }
        }
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        // Only a frame that would pass the knee at that gain can need a deeper cut; every peak
        // that does holds it again, so a steady loud tone keeps one gain between its crests.
        if (peak * (1 - cutNow) > kKnee) {
            const float wanted = 1 - GainFor(peak);
            if (wanted >= cutNow) {
                cutNow = wanted;
                hold = kHoldFrames;
            }
        }
        if (cutNow > 0) {
            const float gain = 1 - cutNow;
            frame[0] *= gain;
            frame[1] *= gain;
        }
    }
    cut = cutNow;
    holdLeft = hold;
}

}  // namespace engine
