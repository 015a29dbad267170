// Makes one board from a recipe: draws candidates from the recipe's seed and keeps the first
// that passes every level check with a proven solution count (over the cells usable on some
// screen shape) within the recipe's bound. A candidate whose search runs out of its node budget
// is dropped like any other. The work goes in slices of search nodes, so a caller without
// threads can spread it over frames; the same recipe gives the same board however it is sliced.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/level/gen/level_checker.h"
#include "core/level/gen/random_source.h"
#include "core/level/gen/recipe.h"
#include "core/level/level_data.h"

// Nodes a candidate's searches may spend before it is dropped, as the level tool draws.
inline constexpr int64_t kCandidateNodeBudget = 400'000;

struct BoardOrder {
    int32_t chapter = 1;
    LevelRecipe recipe;
    int64_t nodeBudget = kCandidateNodeBudget;
    int64_t weighBudget = INT64_MAX;  // see SolveLimits
};

class BoardMaker {
public:
    // `accept` may turn down a candidate that passed the checks (the tool keeps a chapter's
    // levels distinct); its reason is counted like the others.
    using Filter = std::function<bool(const LevelData&)>;
    explicit BoardMaker(const BoardOrder& order, Filter accept = {});

    // Tries candidates until a board is found, the attempts run out, or at least `nodes` search
    // nodes were spent in this call (a candidate is never cut short). True when finished.
    bool Work(int64_t nodes);
    bool Finished() const { return board.has_value() || attempt >= order.recipe.attempts; }

    // The board once found; none while working or when every attempt was turned down.
    const std::optional<LevelData>& Board() const { return board; }
    // The checks of the board found.
    const LevelCheck& Check() const { return check; }
    int32_t Attempts() const { return attempt; }
    int64_t Nodes() const { return nodes; }
    // Why candidates were turned down, with counts, so that a recipe that asks too much shows.
    const std::map<std::string, int32_t>& Rejected() const { return rejected; }

    // The whole job at once; none when no candidate passed.
    static std::optional<LevelData> Make(const BoardOrder& order);

private:
    void TryOne();
    void Reject(const std::string& fault);

    BoardOrder order;
    Filter accept;
    RandomSource rng;
    int32_t attempt = 0;
    int64_t nodes = 0;
    std::optional<LevelData> board;
    LevelCheck check;
    std::map<std::string, int32_t> rejected;
};

// A short fingerprint of a board's level file (FNV-1a over its compact form), so that two
// builds can compare the boards they make without shipping them.
uint64_t BoardDigest(const LevelData& level);
