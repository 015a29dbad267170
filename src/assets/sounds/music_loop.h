// The background music: a 32-second loop in F major (eight chords of soft pads, a plucked
// melody with a ping-pong echo and a round bass). It repeats sample-exactly: every note is
// written into a circular buffer, so tails ringing past the end continue at the start, and
// every oscillator's frequency is a whole number of cycles per loop, so phases agree at the
// seam. Peak-normalised to kMusicPeak, below the effects.
#pragma once

#include "engine/audio.h"

namespace sounds {

inline constexpr double kMusicLoopSeconds = 32.0;
inline constexpr float kMusicPeak = 0.5f;

engine::AudioClip MakeMusicLoop();

}  // namespace sounds
