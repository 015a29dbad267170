// SoundSetMaker: every clip of the game made a bounded slice at a time (one effect, or a few
// steps of the music), for a program with no worker thread to spread the work over frames.
// The clips come out the same however the slices are spread.
#pragma once

#include <cstddef>
#include <memory>

#include "assets/sounds/music_loop.h"
#include "assets/sounds/sound_set.h"

namespace sounds {

class SoundSetMaker {
public:
    // About a frame's spare time on a phone's browser for the music's share of a slice.
    static constexpr int kMusicStepsPerSlice = 3;

    // One slice of work; true once every clip is made.
    bool Slice();
    bool Done() const { return done; }
    // The clips, making whatever is left first; the maker is empty afterwards.
    SoundSet Take();

private:
    SoundSet set;
    size_t nextEffect = 0;
    std::unique_ptr<MusicLoopMaker> music;
    bool done = false;
};

// Every clip in one go.
SoundSet SynthesizeSoundSet();

}  // namespace sounds
