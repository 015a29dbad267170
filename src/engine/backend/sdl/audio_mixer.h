// The audio mix as a pure function: no device, no lock, no allocation, so tests check it
// sample by sample and the audio callback calls it on its own copy of the voices.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/backend/sdl/peak_limiter.h"

namespace engine {

// True once a voice has nothing more to play (a non-looping clip ran out, or no clip).
bool VoiceEnded(const AudioVoice& voice);

// Mixes `frames` stereo frames of every voice into `out` (interleaved, overwritten): waits out
// each delay, applies volume, wraps looping clips, skips paused and ended voices, advances
// positions and runs the sum through `limiter`, which keeps it under full scale however many
// voices pile up. The limiter carries its gain from one buffer to the next.
void MixVoices(std::vector<AudioVoice>& voices, PeakLimiter& limiter, float* out, int frames);

}  // namespace engine
