// The daily and endless recipes; see board_recipes.h.
#include "core/level/gen/board_recipes.h"

#include <algorithm>
#include <array>

#include "core/level/gen/random_source.h"

namespace {

// A candidate that needs a long search is dropped sooner on the device: the next one of the
// same seed is usually quicker to prove than the long one is to finish.
constexpr int64_t kDeviceNodeBudget = 100'000;
constexpr int64_t kDeviceWeighBudget = 1'000'000;

// What a board holds; the rest of the recipe is shared.
struct BoardSize {
    int32_t groups, tiles, points, starts, rivers, spikes, trees, width, outline;
};

// Path weeks, Monday to Sunday, around the first chapter's level 50 (5 groups, 24 tiles).
constexpr std::array<BoardSize, 7> kPathWeek{{
    {4, 19, 1, 1, 0, 3, 3, 0, 0},
    {4, 21, 1, 1, 1, 3, 3, 0, 0},
    {5, 22, 1, 1, 1, 4, 3, 0, 0},
    {5, 24, 1, 1, 1, 4, 4, 0, 0},
    {5, 26, 2, 1, 1, 4, 4, 0, 0},
    {6, 28, 2, 1, 1, 5, 4, 0, 0},
    {6, 30, 2, 1, 1, 5, 4, 9, 0},
}};
// Region weeks: larger regions, as the second chapter's boards are quicker to read.
constexpr std::array<BoardSize, 7> kRegionWeek{{
    {4, 22, 1, 1, 1, 1, 1, 0, 5000},
    {5, 25, 1, 1, 1, 1, 1, 0, 5200},
    {5, 27, 1, 1, 1, 2, 1, 0, 5400},
    {5, 29, 1, 1, 1, 2, 1, 0, 5600},
    {6, 31, 1, 2, 1, 2, 1, 0, 5800},
    {6, 33, 1, 2, 1, 2, 1, 0, 6000},
    {6, 35, 1, 2, 1, 3, 1, 0, 6200},
}};

LevelRecipe RecipeOf(const BoardSize& s, LevelStyle style, uint64_t seed, int32_t number) {
    LevelRecipe r;
    r.l = number;
    r.seed = seed;
    r.style = style;
    r.groups = s.groups;
    r.tiles = s.tiles;
    r.points = s.points;
    r.starts = s.starts;
    r.rivers = s.rivers;
    r.spikes = s.spikes;
    r.trees = s.trees;
    r.width = s.width;
    r.outline = s.outline;
    r.maxSolutions = 1;
    r.attempts = 5000;
    return r;
}

constexpr int32_t ChapterOf(LevelStyle style) {
    return style == LevelStyle::Path ? 1 : 2;
}

}  // namespace

BoardOrder DailyOrder(const UtcDate& date) {
    const int64_t day = DayNumber(date);
    const int32_t weekday = Weekday(date);
    // Weeks run Monday to Sunday; 1970-01-01 was a Thursday.
    const int64_t week = (day + 3 - weekday) / 7;
    const LevelStyle style = week % 2 == 0 ? LevelStyle::Path : LevelStyle::Region;
    const auto& table = style == LevelStyle::Path ? kPathWeek : kRegionWeek;
    const uint64_t seed = MixBits(0xDA17'0000'0000ull ^ static_cast<uint64_t>(day));
    return {ChapterOf(style),
            RecipeOf(table[static_cast<size_t>(weekday)], style, seed, kDailyLevel),
            kDeviceNodeBudget, kDeviceWeighBudget};
}

BoardOrder EndlessOrder(uint64_t seed, int32_t step) {
    const int32_t s = std::clamp(step, 0, kEndlessTopStep);
    const LevelStyle style = step % 2 == 0 ? LevelStyle::Path : LevelStyle::Region;
    BoardSize size{};
    // From a short first board (2 groups, 6 tiles) up to the first chapter's level 100.
    size.tiles = 6 + s;
    size.groups = std::min(6, 2 + s / 6);
    size.points = std::min(2, s / 8);
    size.starts = style == LevelStyle::Region && s >= 24 ? 2 : 1;
    size.rivers = s >= 4 ? 1 : 0;
    size.spikes = style == LevelStyle::Path ? std::min(7, s / 5) : std::min(2, s / 12);
    size.trees = style == LevelStyle::Path ? std::min(3, 1 + s / 12) : 1;
    size.width = style == LevelStyle::Region ? 0
                 : size.tiles <= 30          ? 0
                 : size.tiles <= 36          ? 9
                 : size.tiles <= 40          ? 10
                                             : 11;
    size.outline = 3000 + 100 * s;
    if (style == LevelStyle::Path) {
        size.groups = std::max(size.groups, size.points + size.starts);
    }
    // The number carries the size: the first chapter's level of about that many tiles.
    const int32_t number = std::clamp(7 + 93 * s / kEndlessTopStep, 7, 100);
    const uint64_t boardSeed =
        MixBits(seed ^ MixBits(0xE7D1'E550'0000ull + static_cast<uint64_t>(step)));
    return {ChapterOf(style), RecipeOf(size, style, boardSeed, number), kDeviceNodeBudget,
            kDeviceWeighBudget};
}
