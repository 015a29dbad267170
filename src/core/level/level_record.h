// What a player has done with each level of a chapter: solved, solved without a hint, the
// fewest moves of a solve. Kept as one compact string per chapter, versioned inside the string
// so the store's own format never changes. The marks read from it keep the one unlock rule
// (levels 1 ... saved + 1 are open). Pure: no engine.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/enum_names.h"

enum class LevelMark : int32_t {
    Locked = 0,
    Open = 1,
    Solved = 2,
    SolvedWithoutHint = 3,
};

inline constexpr std::array<EnumName<LevelMark>, 4> kLevelMarkNames{{
    {LevelMark::Locked, "Locked"},
    {LevelMark::Open, "Open"},
    {LevelMark::Solved, "Solved"},
    {LevelMark::SolvedWithoutHint, "SolvedWithoutHint"},
}};

inline std::string ToString(LevelMark m) {
    return enum_names_detail::ToStringIn<LevelMark>(kLevelMarkNames, m);
}

struct LevelRecord {
    bool solved = false;
    bool withoutHint = false;  // some solve used no hint
    int32_t fewestMoves = 0;   // 0: not known (no solve, or one from before moves were kept)

    bool operator==(const LevelRecord&) const = default;
};

// Index 0 is level 1; levels past the end have no record.
using ChapterRecords = std::vector<LevelRecord>;

namespace level_records {

// The version this build writes; a string of a higher one is a later build's and is left alone.
inline constexpr int32_t kVersion = 1;
// No chapter holds more levels than this; a string that claims more is damaged.
inline constexpr int32_t kMaxLevels = 10000;

// "1;" then one entry per level, comma-separated, trailing empty entries left out: empty for no
// record, "s" (solved) or "c" (solved without a hint), followed by the fewest moves when known.
std::string Encode(const ChapterRecords& records);

enum class DecodeFault { None, Garbled, NewerVersion };
struct Decoded {
    ChapterRecords records;
    DecodeFault fault = DecodeFault::None;
};
// An empty string is no records. A garbled one or a later version's reads as no records, with
// the fault said.
Decoded Decode(std::string_view text);

// The record after one more solve: the best of both (any hint-free solve, the fewer moves;
// moves below 1 are not known).
LevelRecord WithSolve(LevelRecord record, bool usedHint, int32_t moves);

// The mark of `level` in a chapter of `count` levels whose highest solved is `saved`. Past the
// open levels it is locked whatever the records say; up to `saved` it is solved even without a
// record (a save from before records were kept: hint use unknown).
LevelMark MarkOf(const ChapterRecords& records, int32_t level, int32_t count, int32_t saved);
// How many of the chapter's levels are marked solved (with or without a hint).
int32_t SolvedCount(const ChapterRecords& records, int32_t count, int32_t saved);
// The record of `level`; an empty one when there is none.
LevelRecord RecordOf(const ChapterRecords& records, int32_t level);

}  // namespace level_records
