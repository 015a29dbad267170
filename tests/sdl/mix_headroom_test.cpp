// The game's real clips through the real mix: music and every effect at once stay under full
// scale, and the music alone plays at the loudness it was made for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "assets/sounds/sound_set_maker.h"
#include "engine/backend/sdl/audio_mixer.h"

namespace {

using engine::AudioClip;
using engine::AudioVoice;

constexpr int kCallbackFrames = 1024;  // the device's buffer, as the audio callback mixes

double Dbfs(double level) {
    return 20 * std::log10(level);
}

class MixHeadroom : public testing::Test {
protected:
    static void SetUpTestSuite() {
        set = std::make_unique<sounds::SoundSet>(sounds::SynthesizeSoundSet());
    }
    static void TearDownTestSuite() { set.reset(); }

    static std::vector<AudioClip> Effects() {
        return {set->button,  set->notification, set->refill, set->clear,
                set->success, set->pick,         set->drop,   set->fireworks};
    }
    static AudioVoice Voice(uint64_t id, const AudioClip& clip, bool loop, int64_t position) {
        AudioVoice v;
        v.id = id;
        v.clip = clip;
        v.loop = loop;
        v.position = position;
        return v;
    }
    // The music looping from `musicFrame`, with every effect started on the same frame.
    static std::vector<AudioVoice> Everything(int64_t musicFrame) {
        std::vector<AudioVoice> voices{Voice(1, set->music, true, musicFrame)};
        uint64_t id = 2;
        for (const AudioClip& effect : Effects()) {
            voices.push_back(Voice(id++, effect, false, 0));
        }
        return voices;
    }
    // Mixes `frames` frames buffer by buffer, as the device asks for them, through one
    // limiter that lives as long as the device.
    static std::vector<float> Render(std::vector<AudioVoice>& voices, int64_t frames,
                                     int bufferFrames = kCallbackFrames) {
        engine::PeakLimiter limiter;
        std::vector<float> out(static_cast<size_t>(frames) * engine::kAudioChannels);
        for (int64_t at = 0; at < frames; at += bufferFrames) {
            const auto n = static_cast<int>(std::min<int64_t>(bufferFrames, frames - at));
            engine::MixVoices(voices, limiter, out.data() + at * engine::kAudioChannels, n);
        }
        return out;
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (float s : samples) {
            peak = std::max(peak, std::fabs(s));
        }
        return peak;
    }
    static double Rms(const std::vector<float>& samples) {
        double sum = 0;
        for (float s : samples) {
            sum += static_cast<double>(s) * s;
        }
        return std::sqrt(sum / static_cast<double>(samples.size()));
    }
    static int64_t LongestEffectFrames() {
        int64_t longest = 0;
        for (const AudioClip& effect : Effects()) {
            longest = std::max(longest, effect->Frames());
        }
        return longest;
    }
    // Where the music is loudest, so the effects can land on its peak.
    static int64_t MusicPeakFrame() {
        const std::vector<int16_t>& s = set->music->samples;
        const auto at = std::max_element(
            s.begin(), s.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        return (at - s.begin()) / engine::kAudioChannels;
    }

    static inline std::unique_ptr<sounds::SoundSet> set;
};

TEST_F(MixHeadroom, MusicAndEveryEffectAtOnceStayUnderFullScale) {
    const double ceilingDbfs = -0.3;
    const int64_t peakFrame = MusicPeakFrame();
    // The music from its start, and with its loudest moment under the effects' first frame
    // and 10 ms into them.
    const int64_t starts[] = {0, peakFrame, std::max<int64_t>(0, peakFrame - 480)};
    for (int64_t start : starts) {
        SCOPED_TRACE(testing::Message() << "music from frame " << start);
        std::vector<AudioVoice> voices = Everything(start);
        const std::vector<float> out = Render(voices, LongestEffectFrames() + kCallbackFrames);
        EXPECT_LT(Dbfs(Peak(out)), ceilingDbfs) << "peak " << Peak(out);
    }
}

TEST_F(MixHeadroom, TheMusicComesBackWhole) {
    // Two seconds after the last effect ends the music plays exactly as it was made, and the
    // device's buffer size changes nothing on the way there.
    const int64_t quietFrom = LongestEffectFrames() + 2 * engine::kAudioSampleRate;
    const int64_t frames = quietFrom + engine::kAudioSampleRate / 2;
    std::vector<AudioVoice> voices = Everything(0);
    const std::vector<float> out = Render(voices, frames);
    for (int64_t i = quietFrom; i < frames; ++i) {
        for (int c = 0; c < engine::kAudioChannels; ++c) {
            ASSERT_EQ(out[static_cast<size_t>(i * engine::kAudioChannels + c)],
                      set->music->At(i, c))
                << "frame " << i;
        }
    }
    std::vector<AudioVoice> again = Everything(0);
    EXPECT_EQ(Render(again, frames, 333), out);
}

TEST_F(MixHeadroom, MusicAlonePlaysAtItsOwnLoudness) {
    // The music's RMS over one whole loop, as it played before the mix had a limiter.
    const double madeForDbfs = -19.7;
    std::vector<AudioVoice> voices{Voice(1, set->music, true, 0)};
    const std::vector<float> out = Render(voices, set->music->Frames());
    std::printf("[ info ] music RMS %.2f dBFS, peak %.2f dBFS\n", Dbfs(Rms(out)), Dbfs(Peak(out)));
    EXPECT_NEAR(Dbfs(Rms(out)), madeForDbfs, 1.0);
}

}  // namespace
