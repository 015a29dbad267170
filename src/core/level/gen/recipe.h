// A recipe: the chapter and, per level, the seed and what the level should hold. The generator
// draws from the seed until a level passes every check, so a recipe always gives the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class LevelStyle {
    Path,    // starts linked to ends through waypoints, rivers, spikes and trees
    Region,  // the groups fill a region outlined by fixed tiles
};

struct LevelRecipe {
    int32_t l = 0;
    uint64_t seed = 0;
    LevelStyle style = LevelStyle::Path;
    int32_t groups = 1;
    int32_t tiles = 2;   // movable tiles
    int32_t points = 0;  // waypoints
    int32_t starts = 1;  // start and end pairs
    int32_t rivers = 0;  // river crossings, each with a bridge
    int32_t spikes = 0;
    int32_t trees = 0;
    // Region: share of the outline cells that hold fixed tiles, in ten-thousandths, so that
    // the count comes from integers alone.
    int32_t outline = 5000;
    int32_t width = 0;  // design box width in cells; 0 picks one from the size
    int32_t rows = 0;   // design box height in rows; 0 picks one from the size
    int32_t maxSolutions = 1;
    int32_t attempts = 4000;
    // The least search effort and legal placements a draw must measure (difficulty.h), so that
    // the difficulty keeps rising through a chapter.
    int32_t minEffort = 0;
    int32_t minPlacements = 0;
};

struct Recipe {
    int32_t chapter = 1;
    std::vector<LevelRecipe> levels;
};

inline constexpr int32_t kOutlineWhole = 10000;

// How many of `cells` outline cells a share of `outline` ten-thousandths takes, halves up.
constexpr size_t OutlineShare(int32_t outline, size_t cells) {
    return (static_cast<size_t>(outline) * cells + kOutlineWhole / 2) / kOutlineWhole;
}

// Reads a recipe; none with `why` naming the entry and the reason.
std::optional<Recipe> ParseRecipe(std::string_view text, std::string& why);
