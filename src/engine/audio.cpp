/*
 * Keeps the playback state of audio sources and the list of those now playing or paused. A source
 * changes its own state and then publishes it, which adds it to or removes it from the
 * AudioSystem's list and bumps the revision. From there a mixer takes snapshots through Voices,
 * and positions come back either from Advance, which runs on elapsed time, or from Report, which
 * takes them from the mixer. The list holds plain pointers, so a source has to leave it before it
 * is destroyed.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {
AudioSystem* System() {
    Engine* e = Engine::Current();
    return e ? &e->Audio() : nullptr;
}
constexpr size_t kRecentLimit = 32;
}  // namespace

int16_t AudioClipData::FromFloat(float v) {
    // The top limit is one step lower because int16_t ends at 32767: 1.0 scales to 32768 and is
    // cut to 32767, while -1.0 fits exactly as -32768.
    const float scaled = std::clamp(v * kScale, -kScale, kScale - 1);
    return static_cast<int16_t>(std::lrint(scaled));
}

AudioClip AudioClipData::FromFloats(std::string name, const std::vector<float>& interleaved,
                                    int channels) {
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = std::clamp(channels, 1, kAudioChannels);
    data->samples.resize(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), data->samples.begin(), FromFloat);
    return data;
}

AudioSource::~AudioSource() {
    // Without this the system's list would keep a dangling pointer. There may be no engine left at
    // this point, and then there is no list to leave.
    if (AudioSystem* s = System()) {
        s->Remove(this);
    }
}

void AudioSource::SetVolume(float v) {
    vol = std::clamp(v, 0.0f, 1.0f);
    Publish();
}

void AudioSource::Publish() {
    if (AudioSystem* s = System()) {
        // A paused source still counts as playing, so it stays listed and keeps its position.
        if (playing) {
            s->Add(this);
        } else {
            s->Remove(this);
        }
        // Add does not change the revision, and neither does a new volume or pause state, so it is
        // bumped here for all of them.
        s->Touch();
    }
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip) {
        return;
    }
    AudioSystem* s = System();
    playing = true;
    paused = false;
    position = 0;
    // Seconds become frames at 48 kHz, so 0.5 gives 24000; a negative delay counts as none.
    delayFrames = static_cast<int64_t>(std::max(0.0f, seconds) * kAudioSampleRate);
    // Each start takes a fresh id, even on a source already playing, so a late Report for the
    // earlier playback finds no match and cannot move the new one.
    voiceId = s ? s->nextId++ : 0;
    if (s) {
        s->NoteStarted(clip->name);
    }
    Publish();
}

void AudioSource::Stop() {
    if (!playing) {
        return;
    }
    playing = false;
    paused = false;
    position = 0;
    delayFrames = 0;
    Publish();
}

void AudioSource::Pause() {
    if (playing) {
        paused = true;
        Publish();
    }
}

void AudioSource::UnPause() {
    if (playing && paused) {
        paused = false;
        Publish();
    }
}

float AudioSource::time() const {
    return static_cast<float>(position) / static_cast<float>(kAudioSampleRate);
}

void AudioSystem::Add(AudioSource* s) {
    if (std::find(active.begin(), active.end(), s) == active.end()) {
        active.push_back(s);
    }
}

void AudioSystem::Remove(AudioSource* s) {
    auto it = std::find(active.begin(), active.end(), s);
    if (it != active.end()) {
        active.erase(it);
        ++revision;
    }
}

std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> out;
    out.reserve(active.size());
    for (const AudioSource* s : active) {
        // The snapshot shares ownership of the clip, so its samples stay alive even if the source
        // is destroyed meanwhile.
        out.push_back(
            {s->voiceId, s->clip, s->vol, s->loop, s->paused, s->delayFrames, s->position});
    }
    return out;
}

void AudioSystem::Advance(double seconds) {
    // Rounds to the nearest whole frame.
    const auto frames = static_cast<int64_t>(seconds * kAudioSampleRate + 0.5);
    for (size_t i = 0; i < active.size();) {
        AudioSource* s = active[i];
        if (s->paused || !s->clip) {
            ++i;
            continue;
        }
        int64_t left = frames;
        // The delay is used up first and only the rest moves the clip: 800 frames against a delay
        // of 500 leave 300 to play.
        const int64_t wait = std::min(left, s->delayFrames);
        s->delayFrames -= wait;
        left -= wait;
        s->position += left;
        const int64_t length = s->clip->Frames();
        if (s->position >= length) {
            // The remainder carries the overshoot into the next round: position 1250 in a clip of
            // 1000 frames becomes 250. An empty clip must end even when looping, as the remainder
            // by zero is undefined.
            if (s->loop && length > 0) {
                s->position %= length;
            } else {
                s->playing = false;
                s->position = 0;
                active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
                ++revision;
                // The next voice has moved into slot i, so the index must not advance.
                continue;
            }
        }
        ++i;
    }
}

void AudioSystem::Report(uint64_t voiceId, int64_t position, int64_t delayLeft, bool ended) {
    for (size_t i = 0; i < active.size(); ++i) {
        AudioSource* s = active[i];
        if (s->voiceId != voiceId) {
            continue;
        }
        if (ended) {
            s->playing = false;
            s->position = 0;
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
            ++revision;
        } else {
            // The revision stays as it is, since ordinary progress is no change the mixer has to
            // pick up.
            s->position = position;
            s->delayFrames = delayLeft;
        }
        return;
    }
}

void AudioSystem::NoteStarted(const std::string& name) {
    recent.push_back(name);
    // Drops the oldest name, so the list stays at 32 when nobody collects it.
    if (recent.size() > kRecentLimit) {
        recent.erase(recent.begin());
    }
}

std::vector<std::string> AudioSystem::TakeStarted() {
    std::vector<std::string> out;
    // Swapping with an empty list hands over the names and clears the store in one step.
    out.swap(recent);
    return out;
}

}  // namespace engine
