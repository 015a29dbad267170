// WorkerCpu: the CPU time the run's background workers (the sound synthesis) spend, so that a
// frame profile can tell a frame's own cost from a worker's running beside it on another core.
// Each context keeps its own ledger; a worker holds the ledger it was handed, so a worker that
// outlives its engine still counts into something that exists.
#pragma once

#include <memory>

namespace engine {

class WorkerCpu {
public:
    class Ledger;

    // Counts the calling thread's CPU into `ledger` while it lives: made first thing on the
    // worker thread, ended when the work is done.
    class Counting {
    public:
        explicit Counting(std::shared_ptr<Ledger> ledger);
        ~Counting();
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;

    private:
        std::shared_ptr<Ledger> ledger;
        int slot = -1;
    };

    WorkerCpu();

    // The current context's ledger, to hand to a worker before it starts.
    static std::shared_ptr<Ledger> CurrentLedger();
    // CPU seconds the current context's workers have used: the ended ones' and the running
    // ones' so far.
    static double Seconds();

private:
    std::shared_ptr<Ledger> ledger;
};

}  // namespace engine
