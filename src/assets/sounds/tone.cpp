// Tone: per-sample rendering with phase accumulators (so glides stay click-free) and decays
// kept as running products instead of an exp() per sample.
#include "assets/sounds/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/sounds/sine_table.h"

namespace sounds {
namespace {
constexpr double kRate = engine::kAudioSampleRate;
constexpr double kCloseFraction = 0.15;
}  // namespace

double MidiFrequency(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void Tone::AddTo(SampleBuffer& buffer) const {
    const SineTable& sine = SineTable::Get();
    const auto first = static_cast<int64_t>(start * kRate);
    const auto frames = static_cast<int64_t>(length * kRate);
    const auto attackFrames = static_cast<int64_t>(attack * kRate);
    // At least one frame, as the fade below divides by it.
    const auto closeFrames = std::max<int64_t>(1, static_cast<int64_t>(frames * kCloseFraction));
    std::array<double, 4> phase{};  // in cycles
    std::array<double, 4> level{};
    std::array<double, 4> fall{};
    for (size_t p = 0; p < partials.size(); ++p) {
        level[p] = partials[p].gain;
        // The factor for one frame: multiplied up over decay * decayScale seconds it comes to 1/e.
        fall[p] = std::exp(-1.0 / (kRate * decay * partials[p].decayScale));
    }
    // Equal ratios per frame make equal musical intervals: a glide from 200 to 800 Hz passes 400
    // Hz halfway.
    const double ratioPerFrame =
        glideTo > 0 ? std::pow(glideTo / frequency, 1.0 / static_cast<double>(frames)) : 1.0;
    double f = frequency;
    const Pan place = Pan::Of(pan);
    for (int64_t i = 0; i < frames; ++i) {
        // With no attack frames the first test fails at once, so the division by zero is never
        // reached.
        double env =
            i < attackFrames ? static_cast<double>(i) / static_cast<double>(attackFrames) : 1.0;
        if (i >= frames - closeFrames) {
            // x falls from 1 towards 0. At 1 the sine is read at 0.75 and the factor is 1; at 0.5
            // it is one half.
            const double x = static_cast<double>(frames - i) / static_cast<double>(closeFrames);
            env *= 0.5 - 0.5 * sine.Cycle(0.25 + 0.5 * x);  // raised cosine down to 0
        }
        double value = 0;
        for (size_t p = 0; p < partials.size(); ++p) {
            if (partials[p].ratio <= 0) {
                continue;
            }
            const double step = f * partials[p].ratio / kRate;
            // A partial close to half the sample rate would alias, so it is left silent. Its phase
            // and level still advance, so it is in step if a falling glide brings it back.
            if (step < 0.45) {
                value += level[p] * sine.Cycle(phase[p]);
            }
            phase[p] += step;
            phase[p] -= std::floor(phase[p]);
            // Decay waits for the attack to finish, so the ramp reaches the partial's full gain.
            if (i >= attackFrames) {
                level[p] *= fall[p];
            }
        }
        buffer.AddPanned(first + i, static_cast<float>(value * env * gain), place);
        f *= ratioPerFrame;
    }
}

}  // namespace sounds
