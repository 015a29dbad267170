// SampleBuffer: a stereo scratch buffer that synthesis adds into, then turns into a shared,
// peak-normalised engine clip. A circular buffer wraps every write past its end to its start,
// so a sound that rings across the end of a loop continues seamlessly at its beginning.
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
    SampleBuffer(int64_t frames, bool circular);

    int64_t Frames() const { return static_cast<int64_t>(left.size()); }

    // Adds one frame; outside a non-circular buffer it is ignored.
    void Add(int64_t frame, float l, float r);
    // Adds a mono value placed by `pan`.
    void AddPanned(int64_t frame, float value, Pan pan) {
        Add(frame, value * pan.left, value * pan.right);
    }
    float Left(int64_t frame) const { return left[Index(frame)]; }
    float Right(int64_t frame) const { return right[Index(frame)]; }

    // Adds `source` into this buffer, delayed by `delayFrames`, with per-channel gains.
    void Mix(const SampleBuffer& source, int64_t delayFrames, float gainLeft, float gainRight);

    // The largest absolute sample.
    float Peak() const;
    // Scales to `peak` (0 < peak ≤ 1), interleaves and names the clip. A one-shot sound gets
    // a short fade at its end so it always stops at silence.
    engine::AudioClip ToClip(std::string name, float peak) const;

private:
    size_t Index(int64_t frame) const;

    std::vector<float> left;
    std::vector<float> right;
    bool circular;
};

}  // namespace sounds
