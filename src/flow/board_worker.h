// BoardWorker: makes one board at a time away from the frame. Natively a thread of its own
// works through the job; the web build has no threads, so there the job advances only in
// slices of search nodes that the caller hands it between frames (Pump). Either way the board
// is the one the order names: slicing never changes what is made. A job can be dropped at any
// time (Cancel); the thread stops within one candidate and is joined when the worker ends.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/level/gen/board_maker.h"

class BoardWorker {
public:
    enum class Mode { Thread, Slices };
    // Slices in the browser, a thread elsewhere.
    static Mode NativeMode();

    explicit BoardWorker(Mode mode = NativeMode());
    ~BoardWorker();
    BoardWorker(const BoardWorker&) = delete;
    BoardWorker& operator=(const BoardWorker&) = delete;

    // Starts making `order`; a job still in the making is dropped.
    void Start(const BoardOrder& order);
    // Drops the job in the making, if any; its outcome never shows.
    void Cancel();
    // Slices mode: works the job for at least `nodes` search nodes (a candidate is never cut
    // short). Thread mode: nothing (the thread works on its own).
    void Pump(int64_t nodes);
    // Waits until the job is done or dropped (the script driver's settle; tests).
    void WaitIdle();

    struct Outcome {
        std::optional<LevelData> board;  // none: no candidate passed
        int32_t candidates = 0;
    };
    // The finished job's outcome, once; none while working or idle.
    std::optional<Outcome> TakeOutcome();
    bool Busy() const;
    Mode WorkMode() const { return mode; }

private:
    void Loop();
    // Works the job in slices until it finishes, is dropped or the worker stops; true when
    // it finished.
    bool WorkJob(BoardMaker& maker, uint64_t job);

    const Mode mode;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::unique_ptr<BoardMaker> pending;  // handed over, not yet taken by the thread
    std::unique_ptr<BoardMaker> running;  // slices mode: the job in the making
    std::optional<Outcome> outcome;
    uint64_t job = 0;         // the current job's number; a dropped job's number is stale
    bool threadBusy = false;  // the thread works a job it took
    bool stopping = false;
    std::thread thread;
};
