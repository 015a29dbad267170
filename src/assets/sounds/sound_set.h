// SoundSet: every clip of the game, synthesised in one go at start-up and shared from then
// on (clips are immutable, so any number of outputs may hold them).
#pragma once

#include <future>

#include "engine/audio.h"

namespace sounds {

struct SoundSet {
    engine::AudioClip music;
    engine::AudioClip button;
    engine::AudioClip notification;
    engine::AudioClip refill;
    engine::AudioClip clear;
    engine::AudioClip success;
    engine::AudioClip pick;
    engine::AudioClip drop;
    engine::AudioClip fireworks;
};

SoundSet SynthesizeSoundSet();
// The same on a worker of its own; the result waits in the future. Quitting never waits for
// it: the worker is detached and touches nothing but its own clips. Where no thread can
// start, the clips are made when the future is first asked.
std::shared_future<SoundSet> SynthesizeSoundSetInBackground();

}  // namespace sounds
