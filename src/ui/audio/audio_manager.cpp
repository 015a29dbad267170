// AudioManager: the effect pool's drop rule, the music's fades and the duck.
#include "ui/audio/audio_manager.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/audio/audio_output_source.h"
#include "ui/option_values.h"

namespace {
// Plays music on one output and effects on a pool of others, reading the volume options as each
// sound starts. Clips are either assigned directly or arrive in a pending set, which Update, a
// play request or SettlePendingClips passes to TakePendingClips once it is done; until then
// PlayMusic leaves only a flag behind. Initialize must have found the outputs before anything can
// sound. Stop, duck and restore are tweens on the same music output, and each kills the one before
// it, so the latest request decides the volume.
constexpr float kDuckVolume = 0.2f;
constexpr float kDuckSeconds = 0.3f;
constexpr float kRestoreHoldSeconds = 1.0f;
constexpr float kRestoreSeconds = 1.0f;
constexpr float kStopFadeSeconds = 1.0f;
}  // namespace

void AudioManager::Initialize() {
    engine::Debug::Log("Initialize AudioManager...");
    musicSource.Reset();
    // Emptied first, so running Initialize again does not list the same outputs twice.
    audioSources.clear();
    for (AudioOutputSource* marker : gameObject().GetComponentsInChildren<AudioOutputSource>()) {
        engine::AudioSource* output = marker->GetComponent<engine::AudioSource>();
        if (!output) {
            // A marker without an audio source on its object adds nothing to the pool.
            continue;
        }
        if (marker->Type == AudioType::Music) {
            // With several music markers, the last one in the list becomes the music output.
            musicSource = output;
            GiveMusicClip();
        } else if (marker->Type == AudioType::Audio) {
            audioSources.emplace_back(output);
        }
    }
}

void AudioManager::SetPendingClips(PendingSounds sounds) {
    pendingSounds = std::move(sounds);
}

void AudioManager::Update() {
    if (pendingSounds) {
        TakePendingClipsIfDone(false);
    }
}

bool AudioManager::TakePendingClipsIfDone(bool onUse) {
    if (!pendingSounds) {
        return true;
    }
    // A frame may do a slice of the work; a play only looks.
    sounds::PendingSoundSet& sounds = *pendingSounds;
    if (!(onUse ? sounds.Ready() : sounds.Poll())) {
        return false;
    }
    TakePendingClips();
    return true;
}

void AudioManager::AssignClips(const sounds::SoundSet& sounds) {
    music = sounds.music;
    button = sounds.button;
    notification = sounds.notification;
    refill = sounds.refill;
    pick = sounds.pick;
    drop = sounds.drop;
    success = sounds.success;
    clear = sounds.clear;
    fireworks = sounds.fireworks;
}

void AudioManager::SettlePendingClips() {
    // When Finish returns false the set stays pending, and Update goes on checking it.
    if (pendingSounds && pendingSounds->Finish()) {
        TakePendingClips();
    }
}

void AudioManager::TakePendingClips() {
    const PendingSounds sounds = std::move(pendingSounds);
    // The slot must be empty before PlayMusic runs below: PlayMusic calls TakePendingClipsIfDone
    // again, which would otherwise find the same set and take it a second time.
    pendingSounds = nullptr;
    AssignClips(sounds->Get());
    GiveMusicClip();
    // The flag is cleared as it is read, so one deferred request starts the music once.
    if (std::exchange(musicWanted, false)) {
        PlayMusic();
        if (std::exchange(musicHeld, false)) {
            // Music that was paused while the clips were pending is started and paused at once,
            // which leaves ResumeMusic something to continue.
            PauseMusic();
        }
    }
}

// Called from both Initialize and TakePendingClips, because the output and the clip can turn up in
// either order. The first call finds one of them missing and does nothing; the second sets up the
// output.
void AudioManager::GiveMusicClip() {
    engine::AudioSource* output = musicSource.Get();
    if (output && music) {
        output->clip = music;
        output->loop = true;
        output->SetVolume(MusicLevel());
    }
}

float AudioManager::MusicLevel() {
    return option_values::Get(option_values::kMusicVolume);
}

void AudioManager::ApplyVolumes() {
    // A fade already running (a stop, a duck) goes on from here to where it was headed.
    engine::AudioSource* music = musicSource.Get();
    if (music && music->isPlaying()) {
        music->SetVolume(MusicLevel());
    }
    const float effects = option_values::Get(option_values::kAudioVolume);
    for (const auto& ref : audioSources) {
        // Idle outputs are passed over, since PlayAudio sets the volume again before it starts
        // one.
        if (engine::AudioSource* source = ref.Get(); source && source->isPlaying()) {
            source->SetVolume(effects);
        }
    }
}

bool AudioManager::MusicOptionOn() const {
    return option_values::MusicOn();
}

void AudioManager::PlayMusic() {
    if (!TakePendingClipsIfDone(true)) {
        // Only the wish is stored here. The option is read now and again when PlayMusic runs with
        // the clips in place, so music switched off in between stays silent.
        musicWanted = MusicOptionOn();
        // A new request overrides an earlier pause, so the deferred music will start sounding.
        musicHeld = false;
        return;
    }
    engine::AudioSource* source = musicSource.Get();
    if (!source || !MusicOptionOn()) {
        return;
    }
    // Always the tween is killed: a stop fade may be running on a source that still plays.
    engine::tween::Kill(*source);
    if (source->isPlaying()) {
        source->Stop();
    }
    source->SetVolume(MusicLevel());
    source->Play();
}

void AudioManager::StopMusic() {
    // Cleared ahead of the early return: while clips are pending nothing plays yet, and a stop
    // must still cancel the deferred start.
    musicWanted = false;
    engine::AudioSource* source = musicSource.Get();
    if (!source || !source->isPlaying()) {
        return;
    }
    engine::tween::Kill(*source);
    // The output is stopped only when the one-second fade completes. A PlayMusic within that
    // second kills the fade, so the old stop cannot cut off the new playback.
    engine::tween::Volume(*source, 0, kStopFadeSeconds)
        .OnComplete(engine::Bound(source, [](engine::AudioSource& s) { s.Stop(); }));
}

void AudioManager::PauseMusic() {
    // The pause is remembered only if a deferred start is waiting; otherwise pausing the output
    // itself is enough.
    musicHeld = musicWanted;
    if (engine::AudioSource* source = musicSource.Get()) {
        source->Pause();
    }
}

void AudioManager::ResumeMusic() {
    musicHeld = false;
    engine::AudioSource* source = musicSource.Get();
    if (source && MusicOptionOn()) {
        source->UnPause();
    }
}

bool AudioManager::IsPlayingMusic() const {
    const engine::AudioSource* source = musicSource.Get();
    return source && source->isPlaying();
}

void AudioManager::TinyMusicVolume() {
    engine::AudioSource* source = musicSource.Get();
    if (!source || !MusicOptionOn() || !source->isPlaying()) {
        return;
    }
    engine::tween::Kill(*source);
    // The duck is a share of the stored level, not a fixed volume: with music stored at 0.5 it
    // goes down to 0.2 * 0.5 = 0.1. Completion leads into RestoreMusicVolume.
    engine::tween::Volume(*source, kDuckVolume * MusicLevel(), kDuckSeconds)
        .OnComplete(
            engine::Bound(this, [](AudioManager& manager) { manager.RestoreMusicVolume(); }));
}

void AudioManager::RestoreMusicVolume() {
    engine::AudioSource* source = musicSource.Get();
    if (!source || !MusicOptionOn() || !source->isPlaying()) {
        return;
    }
    engine::tween::Kill(*source);
    // The target is read when the restore is set up, so a level changed during the dip is
    // respected. Counted from the start of a duck, full level is back after 0.3 + 1 + 1 = 2.3
    // seconds; another duck in that time starts the sequence over.
    engine::tween::Volume(*source, MusicLevel(), kRestoreSeconds).SetDelay(kRestoreHoldSeconds);
}

void AudioManager::PlayAudio(AudioSourceType type, float delay) {
    // Before the clips are done there is nothing to play (a tap during the splash): skipped,
    // not queued, so no effect sounds late.
    if (!TakePendingClipsIfDone(true)) {
        return;
    }
    if (!option_values::AudioOn()) {
        return;
    }
    engine::AudioSource* source = GetEmptySource();
    if (!source) {
        return;
    }
    engine::AudioClip clip = GetAudioClip(type);
    // None, or an effect whose clip is not assigned, ends here before the chosen output is
    // changed.
    if (!clip) {
        return;
    }
    engine::tween::Kill(*source);
    source->clip = std::move(clip);
    source->SetVolume(option_values::Get(option_values::kAudioVolume));
    if (delay != 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

void AudioManager::StopAllAudio() {
    for (const auto& ref : audioSources) {
        if (engine::AudioSource* source = ref.Get()) {
            source->Stop();
        }
    }
}

engine::AudioSource* AudioManager::PoolSource(size_t index) const {
    // An index past the end gives null, so callers need no range check but must test the result.
    return index < audioSources.size() ? audioSources[index].Get() : nullptr;
}

engine::AudioSource* AudioManager::GetEmptySource() const {
    for (const auto& ref : audioSources) {
        engine::AudioSource* source = ref.Get();
        if (source && !source->isPlaying()) {
            return source;
        }
    }
    return nullptr;
}

engine::AudioClip AudioManager::GetAudioClip(AudioSourceType type) const {
    switch (type) {
        case AudioSourceType::Button:
            return button;
        case AudioSourceType::Notification:
            return notification;
        case AudioSourceType::Refill:
            return refill;
        case AudioSourceType::Clear:
            return clear;
        case AudioSourceType::Success:
            return success;
        case AudioSourceType::Pick:
            return pick;
        case AudioSourceType::Drop:
            return drop;
        case AudioSourceType::Fireworks:
            return fireworks;
        case AudioSourceType::None:
            break;
    }
    // None shares this null result with any value outside the enum.
    return nullptr;
}

nlohmann::ordered_json AudioManager::AutomationState() {
    nlohmann::ordered_json out;
    const AudioManager* manager = Instance();
    // With no manager or no music output, the report falls back to "stopped" at volume 0.
    const engine::AudioSource* source = manager ? manager->musicSource.Get() : nullptr;
    const char* music = "stopped";
    if (source && source->isPlaying()) {
        music = "playing";
    } else if (source && source->isPaused()) {
        music = "paused";
    }
    out["music"] = music;
    out["musicVolume"] = source ? source->volume() : 0.0f;
    nlohmann::ordered_json effects = nlohmann::ordered_json::array();
    if (engine::Engine* e = engine::Engine::Current()) {
        // The music clip starts through the same engine list; only effects are listed here.
        const engine::AudioClip musicClip = manager ? manager->music : nullptr;
        for (const std::string& name : e->Audio().RecentStarted()) {
            // Music is told apart by clip name alone; with no music clip every recent name is
            // listed.
            if (!musicClip || name != musicClip->name) {
                effects.push_back(name);
            }
        }
    }
    out["effects"] = std::move(effects);
    return out;
}
