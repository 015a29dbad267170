// BoardGenerator: requests, the boards kept ready and the worker's outcomes.
#include "flow/board_generator.h"

#include <algorithm>

#include "engine/debug.h"
#include "engine/object.h"
#include "flow/board_worker.h"

std::string BoardRequest::Name() const {
    return kind == Kind::Daily ? "daily " + ToString(date)
                               : "endless " + std::to_string(seed) + " " + std::to_string(step);
}

BoardOrder BoardRequest::Order() const {
    return kind == Kind::Daily ? DailyOrder(date) : EndlessOrder(seed, step);
}

// The names are indexed by the enum's value, so they must keep the order of Phase.
const char* ToString(BoardGenerator::Phase phase) {
    constexpr const char* kNames[] = {"idle", "working", "ready", "failed"};
    return kNames[static_cast<size_t>(phase)];
}

BoardGenerator::BoardGenerator() = default;
BoardGenerator::~BoardGenerator() = default;

void BoardGenerator::Request(const BoardRequest& request, const engine::Object* by) {
    requestName = request.Name();
    owner = by ? by->Id() : engine::ObjectId{};
    // A board made before is answered inside this call: the event fires before Request returns,
    // and any other job in the making is cancelled.
    if (Board(request) != nullptr) {
        if (worker) {
            worker->Cancel();
        }
        phase = Phase::Ready;
        SetEnabled(false);
        OnBoardReady.Invoke(requestName);
        return;
    }
    if (!worker) {
        worker = std::make_unique<BoardWorker>();
    }
    worker->Start(request.Order());
    phase = Phase::Working;
    // Update runs only while a job is in the making.
    SetEnabled(true);
}

// The pointer leads into `ready`, whose entries move when Collect drops or adds a board.
const LevelData* BoardGenerator::Board(const BoardRequest& request) const {
    const std::string name = request.Name();
    const auto it = std::find_if(ready.begin(), ready.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    return it == ready.end() ? nullptr : &it->second;
}

void BoardGenerator::Stop() {
    if (worker) {
        worker->Cancel();
    }
    // Only a running job goes back to Idle; an earlier Ready or Failed result stays visible.
    if (phase == Phase::Working) {
        phase = Phase::Idle;
    }
    SetEnabled(false);
}

// Collects at once after the wait, so the phase is settled and the event has fired on return,
// without waiting for the next Update.
void BoardGenerator::Settle() {
    if (worker && phase == Phase::Working) {
        worker->WaitIdle();
        Collect();
    }
}

void BoardGenerator::Update() {
    if (phase != Phase::Working || !worker) {
        SetEnabled(false);
        return;
    }
    // Checked before pumping and collecting, so a board that finishes after its owner has gone
    // raises no event from here. A job without an owner skips the check.
    if (!owner.IsNone() && engine::ResolveObject(owner) == nullptr) {
        engine::Debug::Log("BoardGenerator: " + requestName + " dropped, its scene has gone");
        Stop();
        return;
    }
    worker->Pump(kFrameSlice);
    Collect();
}

void BoardGenerator::Collect() {
    std::optional<BoardWorker::Outcome> outcome = worker->TakeOutcome();
    if (!outcome) {
        return;
    }
    // Disabled before the events fire: a handler that calls Request for a new board enables the
    // component again, and that must not be undone afterwards.
    SetEnabled(false);
    if (!outcome->board) {
        phase = Phase::Failed;
        engine::Debug::LogWarning("BoardGenerator: no board for " + requestName + " in " +
                                  std::to_string(outcome->candidates) + " candidates");
        OnBoardFailed.Invoke(requestName);
        return;
    }
    ++made;
    // The digest has to be taken before the board is moved into `ready`.
    lastDigest = BoardDigest(*outcome->board);
    // The oldest board makes room: with three kept, a fourth drops the first.
    if (ready.size() >= kKept) {
        ready.erase(ready.begin());
    }
    ready.emplace_back(requestName, std::move(*outcome->board));
    phase = Phase::Ready;
    OnBoardReady.Invoke(requestName);
}

void BoardGenerator::OnDestroy() {
    // Joins the thread: it stops within one candidate.
    worker.reset();
}
