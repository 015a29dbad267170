// The limiter on made-up signals: what passes untouched, what it bends, how one gain serves
// both channels and a steady tone, and how it lets go.
#include "engine/backend/sdl/peak_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio.h"

namespace {

using engine::PeakLimiter;

constexpr double kPi = 3.14159265358979323846;

// `seconds` of a sine at `hz`, left at `left` and right at `right` times `amplitude`.
std::vector<float> Tone(double hz, float amplitude, double seconds, float left = 1,
                        float right = 1) {
    const auto frames = static_cast<int64_t>(seconds * engine::kAudioSampleRate);
    std::vector<float> out;
    for (int64_t i = 0; i < frames; ++i) {
        const auto s = static_cast<float>(
            amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / engine::kAudioSampleRate));
        out.push_back(s * left);
        out.push_back(s * right);
    }
    return out;
}

std::vector<float> Limit(PeakLimiter& limiter, std::vector<float> samples) {
    limiter.Process(samples.data(), static_cast<int64_t>(samples.size()) / 2);
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

TEST(PeakLimiter, KneeCurve) {
    struct Case {
        float peak;
        bool untouched;
    };
    const Case cases[] = {{0.1f, true},  {0.5f, true},  {PeakLimiter::kKnee, true},
                          {0.8f, false}, {1.0f, false}, {4.0f, false},
                          {1e6f, false}};
    float lastOut = 0;
    for (const Case& c : cases) {
        const float out = c.peak * PeakLimiter::GainFor(c.peak);
        if (c.untouched) {
            EXPECT_EQ(out, c.peak) << c.peak;
        } else {
            EXPECT_LT(out, c.peak) << c.peak;
            EXPECT_LE(out, PeakLimiter::kCeiling) << c.peak;
        }
        EXPECT_GE(out, lastOut) << "louder in, never quieter out: " << c.peak;
        lastOut = out;
    }
}

TEST(PeakLimiter, QuietSignalsPassBitForBit) {
    PeakLimiter limiter;
    const std::vector<float> tone = Tone(440, PeakLimiter::kKnee, 0.1);
    EXPECT_EQ(Limit(limiter, tone), tone);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(PeakLimiter, ASteadyLoudToneKeepsOneGainOnBothChannels) {
    // 60 Hz, the lowest the music's bass goes, left twice as loud as right.
    PeakLimiter limiter;
    const std::vector<float> in = Tone(60, 2.0f, 0.5, 1.0f, 0.5f);
    const std::vector<float> out = Limit(limiter, in);
    EXPECT_LT(Peak(out), PeakLimiter::kCeiling);
    // From the first crest on (a quarter period in) every sample is the input times one gain:
    // no ripple between crests, no distortion of the waveform.
    const float gain = PeakLimiter::GainFor(2.0f);
    const size_t crest = engine::kAudioSampleRate / 60 / 4 * 2;
    for (size_t i = crest + 2; i < in.size(); ++i) {
        ASSERT_NEAR(out[i], in[i] * gain, 1e-4f) << "sample " << i;
    }
}

TEST(PeakLimiter, LetsGoSmoothlyAfterTheHold) {
    PeakLimiter limiter;
    Limit(limiter, {3.0f, -3.0f});
    const float held = limiter.Gain();
    ASSERT_LT(held, 0.5f);
    // Silence: the gain stays for the hold, then climbs back without a jump.
    std::vector<float> silence(
        static_cast<size_t>(PeakLimiter::kHoldSeconds * engine::kAudioSampleRate) * 2);
    Limit(limiter, silence);
    EXPECT_EQ(limiter.Gain(), held);
    float last = held;
    std::vector<float> frame(2, 0.0f);
    for (int i = 0; i < engine::kAudioSampleRate / 100; ++i) {  // 10 ms
        Limit(limiter, frame);
        EXPECT_GT(limiter.Gain(), last);
        EXPECT_LT(limiter.Gain() - last, 0.001f) << "frame " << i;
        last = limiter.Gain();
    }
    Limit(limiter, std::vector<float>(engine::kAudioSampleRate * 2 * 2, 0.0f));
    EXPECT_EQ(limiter.Gain(), 1.0f) << "back to exactly unity";
}

}  // namespace
