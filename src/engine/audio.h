// Audio model: clips hold shared 16-bit PCM at 48 kHz (mono, or stereo interleaved) and are
// never copied per play; an AudioSource plays one clip with volume, loop, pause and a delayed
// start. The engine keeps every source's playback state; the headless backend advances it by game
// time, the SDL backend mixes the same voices in its audio callback and reports positions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

constexpr int kAudioSampleRate = 48000;
constexpr int kAudioChannels = 2;

struct AudioClipData;
using AudioClip = std::shared_ptr<const AudioClipData>;

// 16 bits a sample is half the memory of floats and still far below what a phone speaker or
// headphones resolve; a mono clip is heard on both channels alike.
struct AudioClipData {
    static constexpr float kScale = 32768.0f;

    std::string name;
    int channels = kAudioChannels;  // 1 (mono) or 2
    std::vector<int16_t> samples;   // interleaved when stereo

    int64_t Frames() const {
        return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0;
    }
    float LengthSeconds() const { return static_cast<float>(Frames()) / kAudioSampleRate; }
    // The sample of `channel` (0 left, 1 right) at `frame`, in -1 … 1.
    float At(int64_t frame, int channel) const {
        const auto i = static_cast<size_t>(frame) * static_cast<size_t>(channels) +
                       static_cast<size_t>(channels > 1 ? channel : 0);
        return ToFloat(samples[i]);
    }

    static float ToFloat(int16_t s) { return static_cast<float>(s) * (1.0f / kScale); }
    // Rounded to the nearest step; values past full scale are clamped.
    static int16_t FromFloat(float v);
    // A clip of `channels` interleaved float samples.
    static AudioClip FromFloats(std::string name, const std::vector<float>& interleaved,
                                int channels = kAudioChannels);
};

// One playing voice as the mixer sees it: a plain copyable snapshot.
struct AudioVoice {
    uint64_t id = 0;
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    int64_t delayFrames = 0;  // frames of silence before the clip starts
    int64_t position = 0;     // frames already played
};

class AudioSource : public Component {
public:
    AudioSource() : Component(false) {}
    ~AudioSource() override;

    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return vol; }
    void SetVolume(float v);
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    float time() const;  // seconds into the clip

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    void Publish();
    float vol = 1;
    bool playing = false;
    bool paused = false;
    int64_t delayFrames = 0;
    int64_t position = 0;
    uint64_t voiceId = 0;
};

class AudioSystem {
public:
    // The voices of every source that is playing or paused, for the mixer.
    std::vector<AudioVoice> Voices() const;
    // Headless playback: advances every voice by `seconds` and ends voices whose clip ran out.
    void Advance(double seconds);
    // Mixer feedback: the frames a voice has played, and whether it ended.
    void Report(uint64_t voiceId, int64_t position, int64_t delayLeft, bool ended);

    // Names of clips started since the last call (for the automation state).
    std::vector<std::string> TakeStarted();
    const std::vector<std::string>& RecentStarted() const { return recent; }

    // Bumped on every change, so a backend copies the voice list only when it changed.
    uint64_t Revision() const { return revision; }

private:
    friend class AudioSource;
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    void Touch() { ++revision; }
    void NoteStarted(const std::string& name);

    std::vector<AudioSource*> active;  // sources that are playing or paused
    std::vector<std::string> recent;
    uint64_t revision = 0;
    uint64_t nextId = 1;
};

}  // namespace engine
