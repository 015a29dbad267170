// Background workers' CPU is booked apart: a frame profile charges a frame for its own work,
// not for a worker's spinning beside it on another core.
#include "engine/worker_cpu.h"

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <future>
#include <thread>

#include "app/frame_profile.h"
#include "engine/context.h"

namespace {

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Spins until the calling thread has used `seconds` of CPU.
void Spin(double seconds) {
    const double until = ThreadCpu() + seconds;
    std::atomic<unsigned> sink{0};
    while (ThreadCpu() < until) {
        sink.fetch_add(1, std::memory_order_relaxed);
    }
}

TEST(WorkerCpuTest, AWorkersCpuIsBookedWhileItRunsAndAfterItEnds) {
    engine::Context context;
    const double before = engine::WorkerCpu::Seconds();
    const double profiledBefore = app::FrameProfile::CpuSeconds();
    // This thread blocks (no CPU of its own) while the worker spins.
    std::promise<void> spun, release;
    std::thread worker(
        [ledger = engine::WorkerCpu::CurrentLedger(), &spun, done = release.get_future()] {
            const engine::WorkerCpu::Counting counting(ledger);
            Spin(0.05);
            spun.set_value();
            done.wait();
        });
    spun.get_future().wait();
    EXPECT_GE(engine::WorkerCpu::Seconds() - before, 0.05) << "counted while it runs";
    release.set_value();
    worker.join();
    const double booked = engine::WorkerCpu::Seconds() - before;
    EXPECT_GE(booked, 0.05) << "kept once it ended";
    // The profile's clock leaves the worker out: it grew by far less than the worker spun.
    EXPECT_LT(app::FrameProfile::CpuSeconds() - profiledBefore, booked / 2);

    // A thread that does not book itself stays in the profile's clock.
    const double unbookedBefore = app::FrameProfile::CpuSeconds();
    std::thread([] { Spin(0.05); }).join();
    EXPECT_GE(app::FrameProfile::CpuSeconds() - unbookedBefore, 0.05);
    EXPECT_DOUBLE_EQ(engine::WorkerCpu::Seconds() - before, booked);
}

TEST(WorkerCpuTest, EachContextKeepsItsOwnLedger) {
    engine::Context first;
    const auto ledger = engine::WorkerCpu::CurrentLedger();
    std::thread([ledger] {
        const engine::WorkerCpu::Counting counting(ledger);
        Spin(0.02);
    }).join();
    const double firstBooked = engine::WorkerCpu::Seconds();
    EXPECT_GE(firstBooked, 0.02);
    {
        engine::Context second;
        EXPECT_EQ(engine::WorkerCpu::Seconds(), 0) << "a new run starts with nothing booked";
    }
    EXPECT_DOUBLE_EQ(engine::WorkerCpu::Seconds(), firstBooked);
}

}  // namespace
