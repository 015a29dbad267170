// The audio device and its hand-over. The callback never allocates: the game thread reserves
// room for the progress list before it hands over voices, and replaced voice lists travel back
// to the game thread to be freed there.
#include "engine/backend/sdl/audio_output.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/backend/sdl/audio_mixer.h"
#include "engine/debug.h"

namespace engine::sdl {

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    std::unique_ptr<AudioOutput> out(new AudioOutput());
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = out.get();
    SDL_AudioSpec have{};
    out->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (out->device == 0) {
        Debug::LogWarning(std::string("SdlBackend:: no audio device (") + SDL_GetError() +
                          "); audio advances by game time");
        return nullptr;
    }
    SDL_PauseAudioDevice(out->device, 0);
    return out;
}

AudioOutput::~AudioOutput() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
}

void SDLCALL AudioOutput::Callback(void* self, Uint8* stream, int len) {
    const int frames = len / static_cast<int>(sizeof(float) * kAudioChannels);
    static_cast<AudioOutput*>(self)->Fill(reinterpret_cast<float*>(stream), frames);
}

void AudioOutput::Fill(float* out, int frames) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (hasIncoming) {
            // The mixer's own positions win for voices it already plays: the engine's copy
            // lags by up to a buffer and would make every volume change skip back.
            for (AudioVoice& v : incoming) {
                for (const AudioVoice& old : playing) {
                    if (old.id == v.id) {
                        v.position = old.position;
                        v.delayFrames = old.delayFrames;
                        break;
                    }
                }
            }
            std::swap(playing, incoming);  // the old list goes back to be freed
            hasIncoming = false;
        }
    }
    engine::MixVoices(playing, limiter, out, frames);
    std::lock_guard<std::mutex> lock(mutex);
    progress.clear();
    for (const AudioVoice& v : playing) {
        if (progress.size() == progress.capacity()) {
            break;  // never allocate here; the next hand-over makes room
        }
        progress.push_back({v.id, v.position, v.delayFrames, VoiceEnded(v)});
    }
}

void AudioOutput::Sync(AudioSystem& audio) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        progressCopy.assign(progress.begin(), progress.end());
    }
    for (const Progress& p : progressCopy) {
        audio.Report(p.id, p.position, p.delayLeft, p.ended);
    }
    if (audio.Revision() == sentRevision) {
        return;
    }
    sentRevision = audio.Revision();
    std::vector<AudioVoice> voices = audio.Voices();
    const size_t room = voices.size();
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::swap(incoming, voices);
        hasIncoming = true;
        if (progress.capacity() < room) {
            progress.reserve(room);
        }
    }
    // `voices` now holds whatever was replaced; it is freed here, on the game thread.
}

}  // namespace engine::sdl
