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
#include "assets/sounds/pending_sound_set.h"
#include "assets/sounds/sample_buffer.h"
#include "assets/sounds/sound_set.h"
#include "assets/sounds/sound_set_maker.h"

namespace {

using engine::AudioClip;

float Peak(const AudioClip& clip, int channel) {
    float peak = 0;
    for (int64_t i = 0; i < clip->Frames(); ++i) {
        peak = std::max(peak, std::fabs(clip->At(i, channel)));
    }
    return peak;
}

float Peak(const AudioClip& clip) {
    return std::max(Peak(clip, 0), Peak(clip, 1));
}

double Rms(const AudioClip& clip, int channel) {
    double sum = 0;
    for (int64_t i = 0; i < clip->Frames(); ++i) {
        sum += static_cast<double>(clip->At(i, channel)) * clip->At(i, channel);
    }
    return std::sqrt(sum / static_cast<double>(clip->Frames()));
}

// Mid (L+R)/2 of frame i.
float Mid(const AudioClip& clip, int64_t i) {
    return 0.5f * (clip->At(i, 0) + clip->At(i, 1));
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
        EXPECT_EQ(clip->samples.size() % static_cast<size_t>(clip->channels), 0u);
        EXPECT_GE(clip->LengthSeconds(), 0.05f);
        EXPECT_LE(clip->LengthSeconds(), 2.0f);
        EXPECT_LE(Peak(clip), 1.0f);
        EXPECT_NEAR(Peak(clip), sounds::kEffectPeak, 1e-4);
        EXPECT_LT(std::fabs(clip->At(0, 0)), 0.05f);
        EXPECT_LT(std::fabs(clip->At(0, 1)), 0.05f);
        EXPECT_EQ(clip->samples.back(), 0);
        EXPECT_TRUE(clip->channels == 1 || clip->channels == 2) << clip->channels;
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
    EXPECT_EQ(sounds::FireworksScore().Finish()->samples, set->fireworks->samples);
    EXPECT_EQ(sounds::ButtonScore().Finish()->samples, set->button->samples);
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
        auto at = [&](int64_t i) { return music->At(i, static_cast<int>(channel)); };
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

// Each clip in 16 bits against the figures of the same clip in 32-bit floats: peak and RMS of
// each channel, and whether a clip that is the same on both sides is kept once.
TEST_F(SoundsTest, SixteenBitClipsSoundAsTheFloatOnesDid) {
    struct Figures {
        const AudioClip& clip;
        float peakLeft, peakRight;
        double rmsLeft, rmsRight;
        int channels;
    };
    const Figures table[] = {
        {set->music, 0.50000f, 0.47554f, 0.10607, 0.10175, 2},
        {set->button, 0.89000f, 0.89000f, 0.16886, 0.16886, 1},
        {set->notification, 0.82554f, 0.89000f, 0.17340, 0.17340, 2},
        {set->refill, 0.79346f, 0.89000f, 0.15173, 0.15291, 2},
        {set->clear, 0.89000f, 0.85186f, 0.15915, 0.15969, 2},
        {set->success, 0.64093f, 0.89000f, 0.16127, 0.19187, 2},
        {set->pick, 0.89000f, 0.89000f, 0.30337, 0.30337, 1},
        {set->drop, 0.89000f, 0.89000f, 0.22106, 0.22106, 1},
        {set->fireworks, 0.83016f, 0.89000f, 0.09340, 0.08975, 2},
    };
    for (const Figures& f : table) {
        SCOPED_TRACE(f.clip->name);
        EXPECT_EQ(f.clip->channels, f.channels);
        EXPECT_NEAR(Peak(f.clip, 0), f.peakLeft, 2e-4);
        EXPECT_NEAR(Peak(f.clip, 1), f.peakRight, 2e-4);
        EXPECT_NEAR(Rms(f.clip, 0), f.rmsLeft, 2e-4);
        EXPECT_NEAR(Rms(f.clip, 1), f.rmsRight, 2e-4);
    }
}

// The music rendered block by block, sample against sample of the float loop rendered whole:
// its start (whose echo reaches into the loop's end), block edges, the middle and the seam.
TEST_F(SoundsTest, TheMusicMatchesTheLoopRenderedWhole) {
    struct Sample {
        int64_t frame;
        float left, right;
    };
    const Sample table[] = {
        {0, 0.006054f, -0.000422f},        {1, 0.021817f, 0.017088f},
        {4095, 0.027407f, 0.053550f},      {4096, 0.021578f, 0.046334f},
        {19999, 0.088953f, 0.073613f},     {36000, -0.033720f, 0.003729f},
        {53999, -0.009974f, 0.013551f},    {54000, -0.011558f, 0.011496f},
        {123456, -0.042898f, -0.010956f},  {768000, 0.001862f, -0.001353f},
        {1000001, 0.025731f, -0.042648f},  {1481999, 0.047141f, 0.036446f},
        {1535999, -0.009496f, -0.017703f},
    };
    for (const Sample& s : table) {
        EXPECT_NEAR(set->music->At(s.frame, 0), s.left, 1e-4) << "frame " << s.frame;
        EXPECT_NEAR(set->music->At(s.frame, 1), s.right, 1e-4) << "frame " << s.frame;
    }
}

// However the work is spread (a step at a time, as frames without a worker do it, or all at
// once), the clips come out sample for sample the same.
TEST_F(SoundsTest, SlicesMakeTheSameSamplesAsOneGo) {
    sounds::SoundSetMaker maker;
    int slices = 1;
    while (!maker.Slice()) {
        ++slices;
        ASSERT_LT(slices, 100000);
    }
    EXPECT_GT(slices, 50) << "spread over many slices";
    const sounds::SoundSet sliced = maker.Take();
    const std::pair<const AudioClip&, const AudioClip&> pairs[] = {
        {sliced.music, set->music},
        {sliced.button, set->button},
        {sliced.notification, set->notification},
        {sliced.refill, set->refill},
        {sliced.clear, set->clear},
        {sliced.success, set->success},
        {sliced.pick, set->pick},
        {sliced.drop, set->drop},
        {sliced.fireworks, set->fireworks},
    };
    for (const auto& [a, b] : pairs) {
        ASSERT_TRUE(a) << b->name;
        EXPECT_EQ(a->name, b->name);
        EXPECT_EQ(a->channels, b->channels) << b->name;
        EXPECT_TRUE(a->samples == b->samples) << b->name;
    }
    sounds::MusicLoopMaker music;
    EXPECT_TRUE(music.Take()->samples == set->music->samples) << "taken before any step";
}

// Where no worker can start, the clips are made a slice per poll and never in one go.
TEST(PendingSoundSetTest, SlicesArriveOnePollAtATime) {
    sounds::PendingSoundSet pending(std::make_unique<sounds::SoundSetMaker>());
    EXPECT_TRUE(pending.Started());
    EXPECT_FALSE(pending.Ready());
    EXPECT_FALSE(pending.Poll()) << "one effect is one slice";
    int polls = 1;
    while (!pending.Poll() && polls < 100000) {
        ++polls;
    }
    EXPECT_TRUE(pending.Ready());
    EXPECT_GT(polls, 50);
    EXPECT_EQ(pending.Get().music->name, "Music");
    EXPECT_FALSE(sounds::PendingSoundSet().Started());
    EXPECT_FALSE(sounds::PendingSoundSet().Finish()) << "nothing to wait for";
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
        ASSERT_EQ(clip->channels, 2);
        for (int64_t i = 0; i < 4; ++i) {
            const bool on = i == static_cast<int64_t>(c.frame);
            EXPECT_NEAR(clip->At(i, 0), on ? 1.0f : 0.0f, 1e-4) << "delay " << c.delay;
            EXPECT_NEAR(clip->At(i, 1), on ? 0.5f : 0.0f, 1e-4) << "delay " << c.delay;
        }
    }
}

}  // namespace
