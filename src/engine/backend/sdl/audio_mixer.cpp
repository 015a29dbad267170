// Mixing: positions and delays advance in frames of the 48 kHz stream, exactly as the
// headless backend advances them by game time, so both report the same playback state.
#include "engine/backend/sdl/audio_mixer.h"

#include <algorithm>

namespace engine {

bool VoiceEnded(const AudioVoice& voice) {
    if (!voice.clip || voice.clip->Frames() == 0) {
        return true;
    }
    // A looping voice with frames never ends, whatever its position; a clip without frames ends
    // even when looping, which keeps the modulo below from dividing by zero.
    return !voice.loop && voice.position >= voice.clip->Frames();
}

void MixVoices(std::vector<AudioVoice>& voices, PeakLimiter& limiter, float* out, int frames) {
    const int64_t total = frames;
    std::fill(out, out + total * kAudioChannels, 0.0f);
    for (AudioVoice& v : voices) {
        if (v.paused || VoiceEnded(v)) {
            continue;
        }
        int64_t at = std::min(v.delayFrames, total);
        v.delayFrames -= at;
        const int64_t length = v.clip->Frames();
        const int channels = v.clip->channels;
        const int16_t* src = v.clip->samples.data();
        // One multiply a sample: the volume folded into the 16-bit scale.
        const float gain = v.volume * (1.0f / AudioClipData::kScale);
        while (at < total) {
            if (v.position >= length) {
                if (!v.loop) {
                    break;
                }
                v.position %= length;
            }
            const int64_t n = std::min(total - at, length - v.position);
            const int16_t* in = src + v.position * channels;
            float* dst = out + at * kAudioChannels;
            if (channels == 1) {
                for (int64_t i = 0; i < n; ++i) {
                    const float s = static_cast<float>(in[i]) * gain;
                    dst[2 * i] += s;
                    dst[2 * i + 1] += s;
                }
            } else {
                for (int64_t i = 0; i < n * kAudioChannels; ++i) {
                    dst[i] += static_cast<float>(in[i]) * gain;
                }
            }
            at += n;
            v.position += n;
        }
        if (v.loop && v.position >= length) {
            v.position %= length;
        }
    }
    limiter.Process(out, total);
}

}  // namespace engine
