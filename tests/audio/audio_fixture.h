// A headless engine with fresh preferences, the option manager and an audio manager built as
// the scene builds it, with small stand-in clips (quick to make, lengths easy to reason about).
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "assets/sounds/sound_set.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "ui/audio/audio_rig.h"
#include "ui/option_manager.h"

// The constructor opens the preferences and starts the tweens but builds no manager. A test first
// stores the options it needs and then calls BuildManagers, directly or from SetUp.
class AudioFixture : public EngineFixture {
protected:
    // 30 frames at the 60 frames a second the tests count with.
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kMusicSeconds = 3.0f;

    AudioFixture() {
        // The random number keeps test processes that run side by side out of each other's
        // preferences.
        prefsDir = std::filesystem::temp_directory_path() /
                   ("quillory-audio-" + std::to_string(std::random_device{}()));
        engine::PlayerPrefs::Open(prefsDir);
        engine::tween::Init();
    }
    ~AudioFixture() override {
        // Closed before the folder is removed, so the store no longer has it in use.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }

    static engine::AudioClip Silence(const std::string& name, float seconds) {
        auto data = std::make_shared<engine::AudioClipData>();
        data->name = name;
        // Seconds become whole sample frames before the channels are multiplied in, so no clip
        // ends with a frame that lacks a channel.
        data->samples.assign(
            static_cast<size_t>(seconds * engine::kAudioSampleRate) * engine::kAudioChannels, 0);
        return data;
    }
    // The clip names matter: tests compare them with the names of the effect types and count music
    // starts by "Music".
    static sounds::SoundSet StandInSounds() {
        sounds::SoundSet s;
        s.music = Silence("Music", kMusicSeconds);
        s.button = Silence("Button", kEffectSeconds);
        s.notification = Silence("Notification", kEffectSeconds);
        s.refill = Silence("Refill", kEffectSeconds);
        s.clear = Silence("Clear", kEffectSeconds);
        s.success = Silence("Success", kEffectSeconds);
        s.pick = Silence("Pick", kEffectSeconds);
        s.drop = Silence("Drop", kEffectSeconds);
        s.fireworks = Silence("Fireworks", kEffectSeconds);
        return s;
    }

    // Options and audio as the start-up makes them.
    void BuildManagers(bool withOptions = true) {
        if (withOptions) {
            options = engine::GameObject::Create("OptionManager")->AddComponent<OptionManager>();
        }
        // Comes after the option manager, which is left null when `withOptions` is false.
        audio = CreateAudioManager(nullptr, StandInSounds());
        audio->Initialize();
    }

    // Needs BuildManagers first, as `audio` is null until then.
    engine::AudioSource* Music() const { return audio->MusicSource(); }

    std::filesystem::path prefsDir;
    OptionManager* options = nullptr;
    AudioManager* audio = nullptr;
};
