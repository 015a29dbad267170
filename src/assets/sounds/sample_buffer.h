// SampleBuffer: a scratch buffer that synthesis adds into, then turns into a shared,
// peak-normalised engine clip. A circular buffer wraps every write past its end to its start,
// so a sound that rings across the end of a loop continues seamlessly at its beginning.
// A mono buffer (one voice mixed in later with per-channel gains) needs half the room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace sounds {

// Equal-power gains of a position -1 (left) … 1 (right).
struct Pan {
    float left;
    float right;
    static Pan Of(float position);
};

class SampleBuffer {
public:
    enum class Channels { Stereo = 2, Mono = 1 };

    SampleBuffer(int64_t frames, bool circular, Channels channels = Channels::Stereo);

    int64_t Frames() const { return static_cast<int64_t>(samples.size()) / stride; }

    // Adds one frame; outside a non-circular buffer it is ignored. A mono buffer takes the
    // mean of the two.
    void Add(int64_t frame, float l, float r);
    // Adds the same value to both channels (exactly that value on a mono buffer).
    void AddMono(int64_t frame, float value);
    // Adds a mono value placed by `pan`.
    void AddPanned(int64_t frame, float value, Pan pan) {
        Add(frame, value * pan.left, value * pan.right);
    }
    float Left(int64_t frame) const { return samples[Index(frame) * stride]; }
    float Right(int64_t frame) const { return samples[Index(frame) * stride + stride - 1]; }

    // Adds `source` into this buffer, delayed by `delayFrames`, with per-channel gains.
    void Mix(const SampleBuffer& source, int64_t delayFrames, float gainLeft, float gainRight);

    // The largest absolute sample.
    float Peak() const;
    // True when both channels carry the same samples (always for a mono buffer).
    bool ChannelsAlike() const;
    // Scales to `peak` (0 < peak ≤ 1), names the clip and gives it 16-bit samples, mono when
    // both channels are alike. A one-shot sound gets a short fade at its end so it always
    // stops at silence.
    engine::AudioClip ToClip(std::string name, float peak) &&;

private:
    size_t Index(int64_t frame) const;

    std::vector<float> samples;  // interleaved when stereo
    size_t stride;
    bool circular;
};

}  // namespace sounds
