// The background music: a 32-second loop in F major (eight chords of soft pads, a plucked
// melody with a ping-pong echo and a round bass). It repeats sample-exactly: every note is
// written into a circular buffer, so tails ringing past the end continue at the start, and
// every oscillator's frequency is a whole number of cycles per loop, so phases agree at the
// seam. Peak-normalised to kMusicPeak, below the effects.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio.h"

namespace sounds {

inline constexpr double kMusicLoopSeconds = 32.0;
inline constexpr float kMusicPeak = 0.5f;

// Makes the loop a bounded step at a time (a block of frames, or a part of the closing
// rescale), so the work can be spread over frames where there is no worker thread. The
// samples never depend on how the steps are spread.
class MusicLoopMaker {
public:
    static constexpr int64_t kBlockFrames = 4096;

    MusicLoopMaker();
    ~MusicLoopMaker();
    MusicLoopMaker(const MusicLoopMaker&) = delete;
    MusicLoopMaker& operator=(const MusicLoopMaker&) = delete;

    // One step of work; true once the clip is complete.
    bool Step();
    bool Done() const;
    // The clip, finishing any steps left; the maker is empty afterwards.
    engine::AudioClip Take();

private:
    struct State;
    std::unique_ptr<State> state;
};

engine::AudioClip MakeMusicLoop();

}  // namespace sounds
