// BoardGenerator: the run-wide maker of the daily and endless boards, kept with the managers.
// Its worker starts on the first request and makes the board while the player plays (a thread
// natively, slices between frames in the browser). A request may be tied to an owner, the
// scene object that wants the board: once the owner is gone (the scene changed) the job is
// dropped. The last few boards made stay ready, so the next endless board can be asked for
// while the current one is played. Quitting drops the job and joins the worker.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/level/gen/board_recipes.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/object_id.h"
#include "engine/single_instance.h"

class BoardWorker;

struct BoardRequest {
    enum class Kind { Daily, Endless };
    Kind kind = Kind::Daily;
    UtcDate date;
    uint64_t seed = 0;
    int32_t step = 0;

    static BoardRequest Daily(const UtcDate& date) { return {Kind::Daily, date, 0, 0}; }
    static BoardRequest Endless(uint64_t seed, int32_t step) {
        return {Kind::Endless, {}, seed, step};
    }
    // "daily 2027-01-04" or "endless 42 7": how logs and `state` name it.
    std::string Name() const;
    BoardOrder Order() const;
};

class BoardGenerator : public engine::Component,
                       public engine::SingleInstance<BoardGenerator, true> {
public:
    enum class Phase { Idle, Working, Ready, Failed };
    // Boards kept ready, newest last: the one played and the next.
    static constexpr size_t kKept = 3;
    // Web build: search nodes worked between two frames.
    static constexpr int64_t kFrameSlice = 6'000;

    BoardGenerator();
    ~BoardGenerator() override;

    // Asks for a board; ready at once when it was made before. Asking for another board drops
    // the one in the making. With an owner, the job is dropped once the owner is gone.
    void Request(const BoardRequest& request, const engine::Object* owner = nullptr);
    // The board of `request` once made; null otherwise. Valid until the next Request.
    const LevelData* Board(const BoardRequest& request) const;
    // Drops the job in the making.
    void Stop();
    // Waits for the job in the making (the script driver settles it before each command).
    void Settle();

    Phase CurrentPhase() const { return phase; }
    // The latest request's name; empty before the first.
    const std::string& RequestName() const { return requestName; }
    int32_t BoardsMade() const { return made; }
    // The latest board's fingerprint (BoardDigest); 0 before the first.
    uint64_t LastDigest() const { return lastDigest; }

    engine::Event<const std::string&> OnBoardReady;   // the request's name
    engine::Event<const std::string&> OnBoardFailed;  // no candidate passed

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Collect();

    std::unique_ptr<BoardWorker> worker;  // made on the first request
    std::vector<std::pair<std::string, LevelData>> ready;
    std::string requestName;
    engine::ObjectId owner{};  // none: the job is nobody's and runs to its end
    Phase phase = Phase::Idle;
    int32_t made = 0;
    uint64_t lastDigest = 0;
};

const char* ToString(BoardGenerator::Phase phase);
