// AudioOutput: the one SDL audio device (48 kHz stereo float). The game thread hands it a
// fresh copy of the voices when the engine's audio revision changes; the callback mixes its
// own copy and reports positions back. The shared lock is held only to swap or copy lists.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio.h"
#include "engine/backend/sdl/peak_limiter.h"

namespace engine::sdl {

class AudioOutput {
public:
    // Opens the default output device; nullptr (with the reason logged) when there is none.
    static std::unique_ptr<AudioOutput> Open();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Reports what the mixer played since the last call, then sends the voices if they changed.
    void Sync(AudioSystem& audio);

private:
    struct Progress {
        uint64_t id;
        int64_t position;
        int64_t delayLeft;
        bool ended;
    };
    AudioOutput() = default;
    static void SDLCALL Callback(void* self, Uint8* stream, int len);
    void Fill(float* out, int frames);

    SDL_AudioDeviceID device = 0;
    std::mutex mutex;
    // Shared under the lock.
    std::vector<AudioVoice> incoming;
    bool hasIncoming = false;
    std::vector<Progress> progress;
    // Audio thread only.
    std::vector<AudioVoice> playing;
    PeakLimiter limiter;
    // Game thread only.
    std::vector<Progress> progressCopy;
    uint64_t sentRevision = UINT64_MAX;
};

}  // namespace engine::sdl
