#include "engine/worker_cpu.h"

#include <pthread.h>
#include <time.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/context.h"

namespace engine {
namespace {

double SecondsOn(clockid_t clock) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0) {
        return 0;
    }
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

class WorkerCpu::Ledger {
public:
    // The slot of the calling thread's clock, or -1 where threads have no clock of their own.
    int Enter() {
#ifdef __EMSCRIPTEN__
        return -1;  // the web build runs no workers, and its threads have no CPU clocks
#else
        clockid_t clock{};
        if (pthread_getcpuclockid(pthread_self(), &clock) != 0) {
            return -1;
        }
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < live.size(); ++i) {
            if (!live[i].used) {
                live[i] = {clock, true};
                return static_cast<int>(i);
            }
        }
        live.push_back({clock, true});
        return static_cast<int>(live.size() - 1);
#endif
    }
    // Called on the same thread as Enter, before it ends, so a listed clock always belongs to
    // a thread that still runs.
    void Leave(int slot) {
        std::lock_guard lock(mutex);
        ended += SecondsOn(live[static_cast<size_t>(slot)].clock);
        live[static_cast<size_t>(slot)].used = false;
    }
    double Seconds() {
        std::lock_guard lock(mutex);
        double total = ended;
        for (const Live& l : live) {
            if (l.used) {
                total += SecondsOn(l.clock);
            }
        }
        return total;
    }

private:
    struct Live {
        clockid_t clock;
        bool used;
    };
    std::mutex mutex;
    double ended = 0;
    std::vector<Live> live;
};

WorkerCpu::Counting::Counting(std::shared_ptr<Ledger> counted) : ledger(std::move(counted)) {
    if (ledger) {
        slot = ledger->Enter();
    }
}

WorkerCpu::Counting::~Counting() {
    if (ledger && slot >= 0) {
        ledger->Leave(slot);
    }
}

WorkerCpu::WorkerCpu() : ledger(std::make_shared<Ledger>()) {}

std::shared_ptr<WorkerCpu::Ledger> WorkerCpu::CurrentLedger() {
    return CurrentPart<WorkerCpu>().ledger;
}

double WorkerCpu::Seconds() {
    return CurrentPart<WorkerCpu>().ledger->Seconds();
}

}  // namespace engine
