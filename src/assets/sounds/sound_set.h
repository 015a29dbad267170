// SoundSet: every clip of the game, made once at start-up and shared from then on (clips are
// immutable, so any number of outputs may hold them).
#pragma once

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

}  // namespace sounds
