// Mix benchmark: one 1024-frame device buffer (21 ms of sound) of the game's real clips through
// the SDL backend's mix, each beside a bare loop that only adds the same clips' samples.
//   WorstCase: the music and every effect sounding at once, so the limiter cuts all along.
//     Goal: within 4 x of the bare sum of the same nine clips and under 40 us here (1 % of the
//     buffer's time on a phone core five times slower).
//   MusicAlone: the music by itself, the usual case, where the limiter only looks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "assets/sounds/sound_set_maker.h"
#include "engine/backend/sdl/audio_mixer.h"

namespace {

constexpr int kBufferFrames = 1024;

const sounds::SoundSet& Sounds() {
    static const sounds::SoundSet set = sounds::SynthesizeSoundSet();
    return set;
}

// Every voice loops, so each buffer holds as many sounding voices as the first.
std::vector<engine::AudioVoice> Voices(bool withEffects) {
    const sounds::SoundSet& s = Sounds();
    std::vector<engine::AudioClip> clips{s.music};
    if (withEffects) {
        clips.insert(clips.end(), {s.button, s.notification, s.refill, s.clear, s.success, s.pick,
                                   s.drop, s.fireworks});
    }
    std::vector<engine::AudioVoice> voices;
    uint64_t id = 1;
    for (const engine::AudioClip& clip : clips) {
        engine::AudioVoice v;
        v.id = id++;
        v.clip = clip;
        v.loop = true;
        voices.push_back(v);
    }
    return voices;
}

void Mix(benchmark::State& state, bool withEffects) {
    std::vector<engine::AudioVoice> voices = Voices(withEffects);
    engine::PeakLimiter limiter;
    std::vector<float> out(kBufferFrames * engine::kAudioChannels);
    for (auto _ : state) {
        engine::MixVoices(voices, limiter, out.data(), kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
}

// The bare loop: each clip's next buffer added straight into the output, no delays, pauses,
// volumes or limiter (a clip's last part buffer starts over rather than wrapping).
void BareSum(benchmark::State& state, bool withEffects) {
    const std::vector<engine::AudioVoice> voices = Voices(withEffects);
    std::vector<int64_t> positions(voices.size(), 0);
    std::vector<float> out(kBufferFrames * engine::kAudioChannels);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (size_t v = 0; v < voices.size(); ++v) {
            if (positions[v] + kBufferFrames > voices[v].clip->Frames()) {
                positions[v] = 0;
            }
            const engine::AudioClipData& clip = *voices[v].clip;
            const int16_t* in = clip.samples.data() + positions[v] * clip.channels;
            const size_t shift = clip.channels == 1 ? 1 : 0;  // a mono sample feeds both sides
            for (size_t i = 0; i < out.size(); ++i) {
                out[i] += engine::AudioClipData::ToFloat(in[i >> shift]);
            }
            positions[v] += kBufferFrames;
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_MixWorstCase(benchmark::State& state) {
    Mix(state, true);
}
void BM_BareWorstCase(benchmark::State& state) {
    BareSum(state, true);
}
void BM_MixMusicAlone(benchmark::State& state) {
    Mix(state, false);
}
void BM_BareMusicAlone(benchmark::State& state) {
    BareSum(state, false);
}

}  // namespace

BENCHMARK(BM_MixWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWorstCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixMusicAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareMusicAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
