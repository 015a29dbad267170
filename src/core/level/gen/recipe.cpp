// The recipe reader; see recipe.h.
#include "core/level/gen/recipe.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "core/level/chapter_table.h"

namespace {

// A missing key counts as success and leaves `out` alone, so the defaults in LevelRecipe stand. A
// caller that requires the key has to test for it separately.
bool ReadInt(const nlohmann::json& o, const char* key, int32_t lo, int32_t hi, int32_t& out,
             std::string& why) {
    auto it = o.find(key);
    if (it == o.end()) {
        return true;
    }
    // The range is tested on 64 bits before narrowing; otherwise 4294967297 would wrap to 1 and
    // pass.
    if (!it->is_number_integer() || it->get<int64_t>() < lo || it->get<int64_t>() > hi) {
        why = std::string("\"") + key + "\": not an integer in " + std::to_string(lo) + " ... " +
              std::to_string(hi);
        return false;
    }
    out = static_cast<int32_t>(it->get<int64_t>());
    return true;
}

bool ReadLevel(const nlohmann::json& o, LevelRecipe& r, std::string& why) {
    if (!o.is_object()) {
        why = "not an object";
        return false;
    }
    auto seed = o.find("seed");
    // The seed uses the full unsigned 64-bit range, which ReadInt cannot hold, and it has no
    // default.
    if (seed == o.end() || !seed->is_number_unsigned()) {
        why = "\"seed\": missing or not a non-negative integer";
        return false;
    }
    r.seed = seed->get<uint64_t>();
    if (auto s = o.find("style"); s != o.end()) {
        if (*s == "path") {
            r.style = LevelStyle::Path;
        } else if (*s == "region") {
            r.style = LevelStyle::Region;
        } else {
            why = "\"style\": not \"path\" or \"region\"";
            return false;
        }
    }
    // The chain stops at the first bad key, so `why` describes that one alone. Width and rows
    // accept 0 because the designers read it as no given size.
    if (!ReadInt(o, "l", 1, 9999, r.l, why) || !ReadInt(o, "groups", 1, 6, r.groups, why) ||
        !ReadInt(o, "tiles", 1, 60, r.tiles, why) || !ReadInt(o, "points", 0, 8, r.points, why) ||
        !ReadInt(o, "starts", 1, 2, r.starts, why) || !ReadInt(o, "rivers", 0, 3, r.rivers, why) ||
        !ReadInt(o, "spikes", 0, 12, r.spikes, why) || !ReadInt(o, "trees", 0, 12, r.trees, why) ||
        !ReadInt(o, "width", 0, 20, r.width, why) || !ReadInt(o, "rows", 0, 20, r.rows, why) ||
        !ReadInt(o, "max_solutions", 1, 100, r.maxSolutions, why) ||
        !ReadInt(o, "attempts", 1, 1000000, r.attempts, why) ||
        !ReadInt(o, "min_effort", 0, 100000000, r.minEffort, why) ||
        !ReadInt(o, "min_placements", 0, 1000000, r.minPlacements, why)) {
        return false;
    }
    if (auto f = o.find("outline"); f != o.end()) {
        if (!f->is_number() || f->get<double>() < 0.0 || f->get<double>() > 1.0) {
            why = "\"outline\": not a number in 0 ... 1";
            return false;
        }
        // Rounded once here to ten-thousandths, 0.35 becoming 3500, so that later counts need no
        // floats.
        r.outline = static_cast<int32_t>(std::lround(f->get<double>() * kOutlineWhole));
    }
    // ReadInt accepts 1 or more for "l", so a 0 can only be the untouched default.
    if (r.l == 0) {
        why = "\"l\": missing";
        return false;
    }
    if (r.tiles < r.groups) {
        why = "fewer tiles than groups";
        return false;
    }
    // Each path has one more stretch than it has waypoints. With 3 points and 2 starts, one path
    // gets 2 waypoints and 3 groups, the other 1 waypoint and 2 groups, so 5 groups are the least.
    if (r.style == LevelStyle::Path && r.groups < r.points + r.starts) {
        why = "a path needs a group between each pair of fixed points (groups >= points + starts)";
        return false;
    }
    // Every river runs under a bridge tile of its own.
    if (r.rivers > r.tiles) {
        why = "more rivers than tiles";
        return false;
    }
    return true;
}

}  // namespace

// Reads the chapter, then each level in array order, and gives up at the first fault, so a partly
// valid recipe is never returned.
std::optional<Recipe> ParseRecipe(std::string_view text, std::string& why) {
    const nlohmann::json j =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text comes back as a discarded value rather than a throw.
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Recipe recipe;
    // The chapter table numbers its rows 1, 2, ... in order.
    const auto chapters = static_cast<int32_t>(kChapters.size());
    if (!ReadInt(j, "chapter", 1, chapters, recipe.chapter, why)) {
        return std::nullopt;
    }
    auto levels = j.find("levels");
    if (levels == j.end() || !levels->is_array() || levels->empty()) {
        why = "\"levels\": missing or not a non-empty array";
        return std::nullopt;
    }
    std::set<int32_t> numbers;
    for (size_t i = 0; i < levels->size(); ++i) {
        LevelRecipe r;
        if (!ReadLevel((*levels)[i], r, why)) {
            // Puts the place before ReadLevel's reason; the index counts from 0, so the third
            // level reads "levels"[2].
            why = "\"levels\"[" + std::to_string(i) + "]: " + why;
            return std::nullopt;
        }
        if (!numbers.insert(r.l).second) {
            why = "\"levels\"[" + std::to_string(i) + "]: level " + std::to_string(r.l) +
                  " given twice";
            return std::nullopt;
        }
        recipe.levels.push_back(r);
    }
    return recipe;
}
