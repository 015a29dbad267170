// PendingSoundSet: the game's clips while they are being made, on a worker thread or in
// slices between frames where no thread can start. Empty until the making starts.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include "assets/sounds/sound_set.h"
#include "assets/sounds/sound_set_maker.h"

namespace sounds {

class PendingSoundSet {
public:
    PendingSoundSet() = default;
    explicit PendingSoundSet(std::shared_future<SoundSet> worker);
    explicit PendingSoundSet(std::unique_ptr<SoundSetMaker> slices);

    bool Started() const { return worker.valid() || slices || made; }
    // Whether the clips are done, without doing any of the work.
    bool Ready() const;
    // Does one slice where the clips are made in slices; true once they are done.
    bool Poll();
    // Makes or waits for the rest; false when the making has not started.
    bool Finish();
    // The clips; only once Ready().
    const SoundSet& Get() const;

private:
    std::shared_future<SoundSet> worker;
    std::unique_ptr<SoundSetMaker> slices;
    std::optional<SoundSet> made;
};

// Starts making every clip on a worker of its own, or in slices where no thread can start.
// Quitting never waits for the worker: it is detached and touches nothing but its own clips.
PendingSoundSet SynthesizeSoundSetInBackground();

}  // namespace sounds
