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

// A clip whose frame i holds (i + 1) / 100 on the left and its negation on the right.
AudioClip Ramp(int frames) {
    auto clip = std::make_shared<AudioClipData>();
    clip->name = "ramp";
    for (int i = 0; i < frames; ++i) {
        clip->samples.push_back(static_cast<float>(i + 1) / 100);
        clip->samples.push_back(-static_cast<float>(i + 1) / 100);
    }
    return clip;
}

std::vector<float> Mix(std::vector<AudioVoice>& voices, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // overwritten, not added
    engine::PeakLimiter limiter;
    engine::MixVoices(voices, limiter, out.data(), frames);
    return out;
}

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
    std::vector<float> left;  // expected left channel
    int64_t positionAfter;
    int64_t delayAfter;
    bool endedAfter;
};

// Every case plays the four-frame ramp .01, .02, .03, .04.
const MixCase kCases[] = {
    {"plain", 1, false, false, 0, 0, 3, {.01f, .02f, .03f}, 3, 0, false},
    {"half volume", 0.5f, false, false, 0, 0, 2, {.005f, .01f}, 2, 0, false},
    {"paused stays put", 1, false, true, 2, 1, 3, {0, 0, 0}, 1, 2, false},
    {"delayed start", 1, false, false, 2, 0, 4, {0, 0, .01f, .02f}, 2, 0, false},
    {"delay longer than the buffer", 1, false, false, 5, 0, 3, {0, 0, 0}, 0, 2, false},
    {"ends with silence", 1, false, false, 0, 2, 4, {.03f, .04f, 0, 0}, 4, 0, true},
    {"loop seam", 1, true, false, 0, 2, 5, {.03f, .04f, .01f, .02f, .03f}, 3, 0, false},
    {"loop ends on the seam", 1, true, false, 0, 2, 2, {.03f, .04f}, 0, 0, false},
    {"delay then loop", 1, true, false, 1, 3, 4, {0, .04f, .01f, .02f}, 2, 0, false},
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
            EXPECT_NEAR(left[i], c.left[i], 1e-6f) << c.label << ", frame " << i;
            EXPECT_NEAR(out[i * 2 + 1], -c.left[i], 1e-6f) << c.label << ", right, frame " << i;
        }
        EXPECT_EQ(voices[0].position, c.positionAfter) << c.label;
        EXPECT_EQ(voices[0].delayFrames, c.delayAfter) << c.label;
        EXPECT_EQ(engine::VoiceEnded(voices[0]), c.endedAfter) << c.label;
    }
}

TEST(Mixer, VoiceWithoutClipIsSilentAndEnded) {
    std::vector<AudioVoice> voices(1);
    EXPECT_EQ(Mix(voices, 2), std::vector<float>(4, 0.0f));
    EXPECT_TRUE(engine::VoiceEnded(voices[0]));
}

TEST(Mixer, VoicesAddAndLoudSumsStayUnderTheCeiling) {
    auto quiet = std::make_shared<AudioClipData>();
    quiet->samples = {0.25f, -0.25f, 0.125f, -0.125f};
    std::vector<AudioVoice> soft{{1, quiet, 1, false, false, 0, 0},
                                 {2, quiet, 1, false, false, 0, 0}};
    EXPECT_EQ(Mix(soft, 2), (std::vector<float>{0.5f, -0.5f, 0.25f, -0.25f}));

    auto loud = std::make_shared<AudioClipData>();
    loud->samples = {0.75f, -0.75f};
    std::vector<AudioVoice> voices{{1, loud, 1, false, false, 0, 0},
                                   {2, loud, 1, false, false, 0, 0}};
    const std::vector<float> out = Mix(voices, 1);
    EXPECT_GT(out[0], engine::PeakLimiter::kKnee);
    EXPECT_LT(out[0], engine::PeakLimiter::kCeiling);
    EXPECT_FLOAT_EQ(out[1], -out[0]);
}

TEST(Mixer, ClipsAreSharedNotCopied) {
    const AudioClip clip = Ramp(8);
    std::vector<AudioVoice> voices{{1, clip, 1, false, false, 0, 0},
                                   {2, clip, 1, true, false, 0, 0}};
    Mix(voices, 4);
    EXPECT_EQ(voices[0].clip.get(), clip.get());
    EXPECT_EQ(voices[1].clip.get(), clip.get());
}

}  // namespace
