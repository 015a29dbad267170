// AudioManager: one looping music output and a fixed pool of effect outputs found among its
// children. Effects take the first idle output in pool order and are dropped when all are
// busy, so the pool bounds how many sound at once and nothing is allocated per effect. Every
// music fade first kills the running one without completing it, so an interrupted fade never
// runs its completion. Obeys the music and effect options; with no option manager the
// operations that need one do nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/audio/audio_source_type.h"

class AudioManager : public engine::Component, public engine::SingleInstance<AudioManager> {
public:
    AudioManager() : engine::Component(false) {}

    // Clips assigned by the scene.
    engine::AudioClip music;
    engine::AudioClip button;
    engine::AudioClip notification;
    engine::AudioClip refill;
    engine::AudioClip pick;
    engine::AudioClip drop;
    engine::AudioClip success;
    engine::AudioClip clear;
    engine::AudioClip fireworks;

    // Clips still being made elsewhere: `fill` sets the clip fields, run once on the first
    // play (waiting for them then, if they are not ready yet).
    void SetPendingClips(std::function<void(AudioManager&)> fill);

    // Takes the outputs of the active AudioOutputSource children, in child order.
    void Initialize();

    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool IsPlayingMusic() const;
    // Ducks the music to 0.2, then restores it.
    void TinyMusicVolume();
    // After a 1-second hold, fades the music back to full.
    void RestoreMusicVolume();

    // Plays an effect after `delay` seconds (0: at once).
    void PlayAudio(AudioSourceType type, float delay);
    // Stops every pool output; the music is left alone.
    void StopAllAudio();

    engine::AudioSource* MusicSource() const { return musicSource.Get(); }
    size_t PoolSize() const { return audioSources.size(); }
    engine::AudioSource* PoolSource(size_t index) const;

    // The automation "audio" fragment: music state and volume, effects started recently.
    static nlohmann::ordered_json AutomationState();

private:
    engine::AudioSource* GetEmptySource() const;
    engine::AudioClip GetAudioClip(AudioSourceType type) const;
    bool MusicOptionOn() const;
    void TakePendingClips();
    void GiveMusicClip();

    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::function<void(AudioManager&)> pendingClips;
};
