// The synthesised clips: format, length, normalised peak, silence at the ends of the
// effects, distinct effects, determinism, and a loop that joins without a click; and the
// scratch buffer's mono voices, wrapped writes and hand-over to a clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/sounds/effect_sounds.h"
#include "assets/sounds/music_loop.h"
#include "assets/sounds/sample_buffer.h"
#include "assets/sounds/sound_set.h"

namespace {

using engine::AudioClip;

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip->samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

// Mid (L+R)/2 of frame i.
float Mid(const AudioClip& clip, int64_t i) {
    const auto s = static_cast<size_t>(i) * 2;
    return 0.5f * (clip->samples[s] + clip->samples[s + 1]);
}

// Zero crossings of the mid signal per second: a rough measure of pitch and brightness.
double CrossingRate(const AudioClip& clip) {
    int64_t crossings = 0;
    for (int64_t i = 1; i < clip->Frames(); ++i) {
        crossings += (Mid(clip, i - 1) < 0) != (Mid(clip, i) < 0) ? 1 : 0;
    }
    return static_cast<double>(crossings) / clip->LengthSeconds();
}

class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto start = std::chrono::steady_clock::now();
        set = std::make_unique<sounds::SoundSet>(sounds::SynthesizeSoundSet());
        const auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::cout << "[ info ] synthesising every clip took " << ms << " ms\n";
    }
    static void TearDownTestSuite() { set.reset(); }
    static std::vector<AudioClip> Effects() {
        return {set->button,  set->notification, set->refill, set->clear,
                set->success, set->pick,         set->drop,   set->fireworks};
    }
    static inline std::unique_ptr<sounds::SoundSet> set;
};

TEST_F(SoundsTest, EffectsAreShortNormalisedAndStartAndEndAtSilence) {
    const std::string names[] = {"Button",  "Notification", "Refill", "Clear",
                                 "Success", "Pick",         "Drop",   "Fireworks"};
    const std::vector<AudioClip> effects = Effects();
    for (size_t i = 0; i < effects.size(); ++i) {
        const AudioClip& clip = effects[i];
        ASSERT_TRUE(clip) << names[i];
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->name, names[i]);
        EXPECT_EQ(clip->samples.size() % engine::kAudioChannels, 0u);
        EXPECT_GE(clip->LengthSeconds(), 0.05f);
        EXPECT_LE(clip->LengthSeconds(), 2.0f);
        EXPECT_LE(Peak(clip), 1.0f);
        EXPECT_NEAR(Peak(clip), sounds::kEffectPeak, 1e-4);
        EXPECT_LT(std::fabs(clip->samples.front()), 0.05f);
        EXPECT_EQ(clip->samples.back(), 0.0f);
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s));
        }
    }
}

TEST_F(SoundsTest, EffectsAreDistinct) {
    // Any two differ clearly in length or in brightness.
    const std::vector<AudioClip> effects = Effects();
    for (size_t i = 0; i < effects.size(); ++i) {
        for (size_t j = i + 1; j < effects.size(); ++j) {
            const double li = effects[i]->LengthSeconds();
            const double lj = effects[j]->LengthSeconds();
            const double ci = CrossingRate(effects[i]);
            const double cj = CrossingRate(effects[j]);
            const bool lengthDiffers = std::fabs(li - lj) > 0.15 * std::max(li, lj);
            const bool brightnessDiffers = std::fabs(ci - cj) > 0.15 * std::max(ci, cj);
            EXPECT_TRUE(lengthDiffers || brightnessDiffers)
                << effects[i]->name << " and " << effects[j]->name << ": " << li << " s/" << ci
                << " vs " << lj << " s/" << cj;
        }
    }
}

TEST_F(SoundsTest, SynthesisIsDeterministic) {
    EXPECT_EQ(sounds::MakeFireworks()->samples, set->fireworks->samples);
    EXPECT_EQ(sounds::MakeButton()->samples, set->button->samples);
}

TEST_F(SoundsTest, TheMusicIsALongNormalisedLoop) {
    const AudioClip& music = set->music;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name, "Music");
    EXPECT_GE(music->LengthSeconds(), 30.0f);
    EXPECT_EQ(music->Frames(),
              static_cast<int64_t>(sounds::kMusicLoopSeconds * engine::kAudioSampleRate));
    EXPECT_LE(Peak(music), 1.0f);
    EXPECT_NEAR(Peak(music), sounds::kMusicPeak, 1e-4);
    // Music, not silence: every second carries sound.
    for (int64_t second = 0; second < static_cast<int64_t>(sounds::kMusicLoopSeconds); ++second) {
        double energy = 0;
        for (int64_t i = 0; i < engine::kAudioSampleRate; ++i) {
            const float m = Mid(music, second * engine::kAudioSampleRate + i);
            energy += m * m;
        }
        EXPECT_GT(std::sqrt(energy / engine::kAudioSampleRate), 0.01) << "second " << second;
    }
}

TEST_F(SoundsTest, TheLoopSeamJoinsLikeAnyOtherPairOfSamples) {
    const AudioClip& music = set->music;
    const int64_t n = music->Frames();
    for (size_t channel = 0; channel < 2; ++channel) {
        auto at = [&](int64_t i) { return music->samples[static_cast<size_t>(i) * 2 + channel]; };
        // Step and curvature inside the clip, against the same across the seam.
        double maxStep = 0;
        double maxCurve = 0;
        for (int64_t i = 1; i + 1 < n; ++i) {
            maxStep = std::max(maxStep, static_cast<double>(std::fabs(at(i) - at(i - 1))));
            maxCurve = std::max(maxCurve,
                                static_cast<double>(std::fabs(at(i + 1) - 2 * at(i) + at(i - 1))));
        }
        const double seamStep = std::fabs(at(0) - at(n - 1));
        const double seamCurveEnd = std::fabs(at(0) - 2 * at(n - 1) + at(n - 2));
        const double seamCurveStart = std::fabs(at(1) - 2 * at(0) + at(n - 1));
        SCOPED_TRACE(channel);
        EXPECT_LE(seamStep, maxStep);
        EXPECT_LE(seamCurveEnd, maxCurve);
        EXPECT_LE(seamCurveStart, maxCurve);
        // And it is a small step in absolute terms, far from a click.
        EXPECT_LT(seamStep, 0.05);
    }
}

// A mono voice (two writes on one frame, one of them wrapped) mixed into a stereo loop with
// per-channel gains, then normalised: each channel carries its gain, on the delayed frame.
TEST(SampleBufferTest, AMonoVoiceMixesIntoEachChannelWithItsGain) {
    struct Case {
        int64_t delay;
        size_t frame;
    };
    for (const Case c : {Case{2, 3}, Case{3, 0}}) {
        sounds::SampleBuffer voice(4, true, sounds::SampleBuffer::Channels::Mono);
        voice.AddMono(1, 0.5f);
        voice.AddMono(5, 0.25f);
        sounds::SampleBuffer mix(4, true);
        mix.Mix(voice, c.delay, 1.0f, 0.5f);
        const AudioClip clip = std::move(mix).ToClip("Loop", 1.0f);
        std::vector<float> expected(8, 0.0f);
        expected[2 * c.frame] = 1.0f;
        expected[2 * c.frame + 1] = 0.5f;
        EXPECT_EQ(clip->samples, expected) << "delay " << c.delay;
    }
}

}  // namespace
