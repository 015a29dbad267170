// The audio mix, checked sample by sample: volume, pause, delayed start, the loop seam, the
// end of a clip and the limiter at the end of the sum.
#include "engine/backend/sdl/audio_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioClipData;
using engine::AudioVoice;

// A step that 16-bit samples hold exactly.
constexpr float kStep = 1.0f / 128;

// A clip whose frame i holds (i + 1) steps on the left and its negation on the right.
AudioClip Ramp(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i + 1) * kStep);
        samples.push_back(-static_cast<float>(i + 1) * kStep);
    }
    return AudioClipData::FromFloats("ramp", samples);
}

std::vector<float> Mix(std::vector<AudioVoice>& voices, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // overwritten, not added
    engine::PeakLimiter limiter;
    engine::MixVoices(voices, limiter, out.data(), frames);
    return out;
}

// Picks the even indices of the interleaved buffer; the table test checks the odd ones, the right
// channel, itself.
std::vector<float> Left(const std::vector<float>& out) {
    std::vector<float> left;
    for (size_t i = 0; i < out.size(); i += 2) {
        left.push_back(out[i]);
    }
    return left;
}

struct MixCase {
    const char* label;
    float volume;
    bool loop;
    bool paused;
    int64_t delay;
    int64_t position;
    int frames;
    std::vector<float> left;  // expected left channel, in steps
    // A looping voice wraps at four frames: 2 + 5 ends at 3, and 2 + 2 at 0. One that does not
    // loop stops at 4.
    int64_t positionAfter;
    // A delay of 5 over a 3-frame buffer leaves 2 for the next one.
    int64_t delayAfter;
    bool endedAfter;
};

// Every case plays the four-frame ramp of 1, 2, 3, 4 steps.
const MixCase kCases[] = {
    {"plain", 1, false, false, 0, 0, 3, {1, 2, 3}, 3, 0, false},
    {"half volume", 0.5f, false, false, 0, 0, 2, {0.5f, 1}, 2, 0, false},
    {"paused stays put", 1, false, true, 2, 1, 3, {0, 0, 0}, 1, 2, false},
    {"delayed start", 1, false, false, 2, 0, 4, {0, 0, 1, 2}, 2, 0, false},
    {"delay longer than the buffer", 1, false, false, 5, 0, 3, {0, 0, 0}, 0, 2, false},
    {"ends with silence", 1, false, false, 0, 2, 4, {3, 4, 0, 0}, 4, 0, true},
    {"loop seam", 1, true, false, 0, 2, 5, {3, 4, 1, 2, 3}, 3, 0, false},
    {"loop ends on the seam", 1, true, false, 0, 2, 2, {3, 4}, 0, 0, false},
    {"delay then loop", 1, true, false, 1, 3, 4, {0, 4, 1, 2}, 2, 0, false},
};

TEST(Mixer, LeftChannelPositionAndEnd) {
    const AudioClip clip = Ramp(4);
    for (const MixCase& c : kCases) {
        std::vector<AudioVoice> voices(1);
        voices[0].id = 1;
        voices[0].clip = clip;
        voices[0].volume = c.volume;
        voices[0].loop = c.loop;
        voices[0].paused = c.paused;
        voices[0].delayFrames = c.delay;
        voices[0].position = c.position;
        const std::vector<float> out = Mix(voices, c.frames);
        const std::vector<float> left = Left(out);
        ASSERT_EQ(left.size(), c.left.size()) << c.label;
        for (size_t i = 0; i < left.size(); ++i) {
            EXPECT_FLOAT_EQ(left[i], c.left[i] * kStep) << c.label << ", frame " << i;
            EXPECT_FLOAT_EQ(out[i * 2 + 1], -c.left[i] * kStep)
                << c.label << ", right, frame " << i;
        }
        EXPECT_EQ(voices[0].position, c.positionAfter) << c.label;
        EXPECT_EQ(voices[0].delayFrames, c.delayAfter) << c.label;
        EXPECT_EQ(engine::VoiceEnded(voices[0]), c.endedAfter) << c.label;
    }
}

TEST(Mixer, VoiceWithoutClipIsSilentAndEnded) {
    std::vector<AudioVoice> voices(1);
    // Silence has to be written: the buffer starts at 99, and a mixer that skipped the voice
    // without clearing would leave that behind.
    EXPECT_EQ(Mix(voices, 2), std::vector<float>(4, 0.0f));
    EXPECT_TRUE(engine::VoiceEnded(voices[0]));
}

TEST(Mixer, VoicesAddAndLoudSumsStayUnderTheCeiling) {
    const AudioClip quiet = AudioClipData::FromFloats("quiet", {0.25f, -0.25f, 0.125f, -0.125f});
    std::vector<AudioVoice> soft{{1, quiet, 1, false, false, 0, 0},
                                 {2, quiet, 1, false, false, 0, 0}};
    EXPECT_EQ(Mix(soft, 2), (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));

    const AudioClip loud = AudioClipData::FromFloats("loud", {0.75f, -0.75f});
    std::vector<AudioVoice> voices{{1, loud, 1, false, false, 0, 0},
                                   {2, loud, 1, false, false, 0, 0}};
    const std::vector<float> out = Mix(voices, 1);
    EXPECT_GT(out[0], engine::PeakLimiter::kKnee);
    EXPECT_LT(out[0], engine::PeakLimiter::kCeiling);
    EXPECT_FLOAT_EQ(out[1], -out[0]);
}

// A mono clip holds one sample a frame and is heard alike on both channels, as loud as a stereo
// clip with the same sample on each side; it loops on its own frames.
TEST(Mixer, AMonoClipPlaysOnBothChannelsAtTheSameLoudness) {
    const AudioClip mono = AudioClipData::FromFloats("mono", {0.25f, 0.5f, -0.125f}, 1);
    const AudioClip stereo =
        AudioClipData::FromFloats("stereo", {0.25f, 0.25f, 0.5f, 0.5f, -0.125f, -0.125f});
    ASSERT_EQ(mono->Frames(), 3);
    for (const bool loop : {false, true}) {
        std::vector<AudioVoice> a{{1, mono, 0.5f, loop, false, 0, 1}};
        std::vector<AudioVoice> b{{1, stereo, 0.5f, loop, false, 0, 1}};
        const std::vector<float> out = Mix(a, 4);
        EXPECT_EQ(out, Mix(b, 4)) << "loop " << loop;
        EXPECT_EQ(out[0], 0.25f);
        EXPECT_EQ(out[1], 0.25f);
        EXPECT_EQ(out[4], loop ? 0.125f : 0.0f) << "from its first frame again";
        EXPECT_EQ(a[0].position, b[0].position);
    }
}

TEST(Mixer, ClipsAreSharedNotCopied) {
    const AudioClip clip = Ramp(8);
    std::vector<AudioVoice> voices{{1, clip, 1, false, false, 0, 0},
                                   {2, clip, 1, true, false, 0, 0}};
    Mix(voices, 4);
    // Compares addresses, not samples: after mixing, both voices must still point at the very clip
    // they were given.
    EXPECT_EQ(voices[0].clip.get(), clip.get());
    EXPECT_EQ(voices[1].clip.get(), clip.get());
}

}  // namespace
