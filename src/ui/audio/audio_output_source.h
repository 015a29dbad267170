// AudioOutputSource: marks the engine audio output on the same object as the music output or
// as one member of the effect pool. Read once by AudioManager::Initialize.
#pragma once

#include "engine/component.h"
#include "ui/audio/audio_source_type.h"

class AudioOutputSource : public engine::Component {
public:
    AudioOutputSource() : engine::Component(false) {}
    explicit AudioOutputSource(AudioType type) : engine::Component(false), Type(type) {}

    AudioType Type = AudioType::Audio;
};
