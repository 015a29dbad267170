// PendingSoundSet: a worker's future or a maker stepped by the frames that poll it.
#include "assets/sounds/pending_sound_set.h"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/debug.h"
#include "engine/worker_cpu.h"

namespace sounds {

// Holds sound clips that are still being made and hides which of two ways makes them: a shared
// future filled by a detached thread, or a maker that each poll advances by one slice. Sliced work
// ends in `made`, and the maker is then dropped, so readiness comes from `made` first and from the
// future otherwise.
PendingSoundSet::PendingSoundSet(std::shared_future<SoundSet> worker) : worker(std::move(worker)) {}

PendingSoundSet::PendingSoundSet(std::unique_ptr<SoundSetMaker> slices)
    : slices(std::move(slices)) {}

bool PendingSoundSet::Ready() const {
    if (made) {
        return true;
    }
    // The zero timeout only asks for the state, so the caller does not wait; valid() comes first
    // because waiting on an empty future is undefined.
    return worker.valid() && worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PendingSoundSet::Poll() {
    if (slices && slices->Slice()) {
        made = slices->Take();
        slices.reset();
    }
    return Ready();
}

bool PendingSoundSet::Finish() {
    if (slices) {
        made = slices->Take();
        slices.reset();
    } else if (worker.valid()) {
        worker.wait();
    }
    return Ready();
}

const SoundSet& PendingSoundSet::Get() const {
    return made ? *made : worker.get();
}

PendingSoundSet SynthesizeSoundSetInBackground() {
    // The worker's CPU is booked apart, so frames it runs beside are not charged for it.
    std::packaged_task<SoundSet()> task([ledger = engine::WorkerCpu::CurrentLedger()] {
        const engine::WorkerCpu::Counting counting(ledger);
        return SynthesizeSoundSet();
    });
    // The future is taken before the move, since the task belongs to the thread afterwards.
    std::shared_future<SoundSet> result = task.get_future().share();
    try {
        std::thread(std::move(task)).detach();
    } catch (const std::system_error&) {
        engine::Debug::Log("Sounds: no worker thread; making them between frames.");
        return PendingSoundSet(std::make_unique<SoundSetMaker>());
    }
    return PendingSoundSet(std::move(result));
}

}  // namespace sounds
