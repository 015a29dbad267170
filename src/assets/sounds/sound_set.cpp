// SoundSet: all clips, made one after the other (the music takes most of the time).
#include "assets/sounds/sound_set.h"

#include <system_error>
#include <thread>

#include "assets/sounds/effect_sounds.h"
#include "assets/sounds/music_loop.h"
#include "engine/worker_cpu.h"

namespace sounds {

SoundSet SynthesizeSoundSet() {
    SoundSet set;
    set.button = MakeButton();
    set.notification = MakeNotification();
    set.refill = MakeRefill();
    set.clear = MakeClear();
    set.success = MakeSuccess();
    set.pick = MakePick();
    set.drop = MakeDrop();
    set.fireworks = MakeFireworks();
    set.music = MakeMusicLoop();
    return set;
}

std::shared_future<SoundSet> SynthesizeSoundSetInBackground() {
    // The worker's CPU is booked apart, so frames it runs beside are not charged for it.
    std::packaged_task<SoundSet()> task([ledger = engine::WorkerCpu::CurrentLedger()] {
        const engine::WorkerCpu::Counting counting(ledger);
        return SynthesizeSoundSet();
    });
    std::shared_future<SoundSet> result = task.get_future().share();
    try {
        std::thread(std::move(task)).detach();
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, SynthesizeSoundSet).share();
    }
    return result;
}

}  // namespace sounds
