// AudioManager: one looping music output and a fixed pool of effect outputs found among its
// children. Effects take the first idle output in pool order and are dropped when all are
// busy, so the pool bounds how many sound at once and nothing is allocated per effect. Every
// music fade first kills the running one without completing it, so an interrupted fade never
// runs its completion. Obeys the music and effect options; with no option manager the
// operations that need one do nothing.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/sounds/pending_sound_set.h"
#include "assets/sounds/sound_set.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/single_instance.h"
#include "ui/audio/audio_source_type.h"

class AudioManager : public engine::Component, public engine::SingleInstance<AudioManager> {
public:
    AudioManager() = default;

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

    // Copies the clips of `sounds` into the clip fields.
    void AssignClips(const sounds::SoundSet& sounds);
    // Clips still being made elsewhere; the slot may stay empty until the maker starts. They
    // are taken on the first frame (or play) that finds them done, never waited for: music
    // asked for meanwhile starts then, from its start; effects asked for meanwhile are
    // skipped. Clips made in slices (no thread could start) get one slice a frame.
    using PendingSounds = std::shared_ptr<sounds::PendingSoundSet>;
    void SetPendingClips(PendingSounds sounds);
    bool HasPendingClips() const { return pendingSounds != nullptr; }
    // Waits for clips already being made and takes them. Only between frames of a scripted
    // run, so that a script reads the same on a fast and a slow machine.
    void SettlePendingClips();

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

    // Moves the outputs to the stored music and effect volumes (after a volume option changed).
    void ApplyVolumes();
    // The stored music volume: full music plays at this level, a duck at a share of it.
    static float MusicLevel();

    // Plays an effect after `delay` seconds (0: at once).
    void PlayAudio(AudioSourceType type, float delay);
    // Stops every pool output; the music is left alone.
    void StopAllAudio();

    engine::AudioSource* MusicSource() const { return musicSource.Get(); }
    size_t PoolSize() const { return audioSources.size(); }
    engine::AudioSource* PoolSource(size_t index) const;

    // The automation "audio" fragment: music state and volume, effects started recently.
    static nlohmann::ordered_json AutomationState();

protected:
    void Update() override;

private:
    engine::AudioSource* GetEmptySource() const;
    engine::AudioClip GetAudioClip(AudioSourceType type) const;
    bool MusicOptionOn() const;
    // True when no clips are pending any more; `onUse`: a play asks, and may make deferred
    // clips on the spot.
    bool TakePendingClipsIfDone(bool onUse);
    void TakePendingClips();
    void GiveMusicClip();

    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    PendingSounds pendingSounds;
    // Asked for while the clips were pending; `musicHeld`: paused meanwhile.
    bool musicWanted = false;
    bool musicHeld = false;
};
