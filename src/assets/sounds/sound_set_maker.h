// SoundSetMaker: every clip of the game made a bounded slice at a time (a part of an effect, or
// a few steps of the music), for a program with no worker thread to spread the work over
// frames.
// The clips come out the same however the slices are spread.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "assets/sounds/effect_score.h"
#include "assets/sounds/music_loop.h"
#include "assets/sounds/sound_set.h"

namespace sounds {

class SoundSetMaker {
public:
    // About a millisecond of a desktop core, a few on a phone's browser.
    static constexpr int kMusicStepsPerSlice = 6;

    // One slice of work; true once every clip is made.
    bool Slice();
    bool Done() const { return done; }
    // The clips, making whatever is left first; the maker is empty afterwards.
    SoundSet Take();

private:
    SoundSet set;
    size_t nextEffect = 0;
    std::optional<EffectScore> effect;  // the one being made
    std::unique_ptr<MusicLoopMaker> music;
    bool done = false;
};

// Every clip in one go.
SoundSet SynthesizeSoundSet();

}  // namespace sounds
