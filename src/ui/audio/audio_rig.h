// Builds the audio manager's object as the scene has it: the manager, one music output and a
// pool of kEffectOutputs effect outputs as children, with every clip of a SoundSet assigned.
// Initialize() is left to the start-up sequence.
#pragma once

#include <future>

#include "assets/sounds/sound_set.h"
#include "engine/game_object.h"
#include "ui/audio/audio_manager.h"

inline constexpr int kEffectOutputs = 8;

// Creates "AudioManager" under `parent` (a root when null) with its outputs.
AudioManager* CreateAudioManager(engine::GameObject* parent, const sounds::SoundSet& sounds);
// The same with clips still being made: the manager takes them once they are done.
AudioManager* CreateAudioManager(engine::GameObject* parent,
                                 std::shared_future<sounds::SoundSet> sounds);
