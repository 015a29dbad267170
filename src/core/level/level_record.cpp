// Level records: the string is read strictly (any stray character makes it garbled), so a
// damaged value is never half-read into wrong marks.
#include "core/level/level_record.h"

#include <algorithm>

#include "core/level/level_navigation.h"
#include "core/level/whole_number.h"

namespace level_records {

namespace {

// Moves above this are not a real solve; they read as garbled.
constexpr int32_t kMaxMoves = 1'000'000;

// Reads one entry between commas: "c12" is solved without a hint in 12 moves, "s" is solved with
// the moves not known. `out` is written only on success.
bool ReadEntry(std::string_view entry, LevelRecord* out) {
    if (entry.empty()) {
        *out = {};
        return true;
    }
    if (entry.front() != 's' && entry.front() != 'c') {
        return false;
    }
    LevelRecord record{true, entry.front() == 'c', 0};
    const std::string_view moves = entry.substr(1);
    // A bare letter leaves the moves at 0, while a written 0 is rejected, so "not known" has a
    // single spelling.
    if (!moves.empty() && (!ReadWholeNumber<int32_t>(moves, kMaxMoves, &record.fewestMoves) ||
                           record.fewestMoves < 1)) {
        return false;
    }
    *out = record;
    return true;
}

}  // namespace

std::string Encode(const ChapterRecords& records) {
    size_t used = records.size();
    // Drops unsolved levels from the end only. Those in between must stay as empty entries, since
    // an entry's place is its level number.
    while (used > 0 && !records[used - 1].solved) {
        --used;
    }
    std::string text = std::to_string(kVersion) + ";";
    for (size_t i = 0; i < used; ++i) {
        const LevelRecord& r = records[i];
        if (i > 0) {
            text += ',';
        }
        // The comma is already written, so a solved level 1 in 12 moves, an unsolved level 2 and a
        // solved level 3 give "1;c12,,s".
        if (!r.solved) {
            continue;
        }
        text += r.withoutHint ? 'c' : 's';
        if (r.fewestMoves > 0) {
            text += std::to_string(r.fewestMoves);
        }
    }
    return text;
}

Decoded Decode(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The version is settled before any entry is read, so a later format is reported as
    // NewerVersion even if its entries would not parse here.
    const size_t semicolon = text.find(';');
    int32_t version = 0;
    if (semicolon == std::string_view::npos ||
        !ReadWholeNumber<int32_t>(text.substr(0, semicolon), kMaxLevels, &version) || version < 1) {
        return {{}, DecodeFault::Garbled};
    }
    if (version > kVersion) {
        return {{}, DecodeFault::NewerVersion};
    }
    Decoded out;
    std::string_view rest = text.substr(semicolon + 1);
    // Without this return, "1;" would decode to one empty record instead of none.
    if (rest.empty()) {
        return out;
    }
    while (true) {
        // Checked before the push: exactly kMaxLevels entries pass, one more garbles the string.
        if (static_cast<int32_t>(out.records.size()) >= kMaxLevels) {
            return {{}, DecodeFault::Garbled};
        }
        const size_t comma = rest.find(',');
        LevelRecord record;
        // One bad entry discards the records read so far as well. With no comma left, substr takes
        // the whole rest.
        if (!ReadEntry(rest.substr(0, comma), &record)) {
            return {{}, DecodeFault::Garbled};
        }
        out.records.push_back(record);
        if (comma == std::string_view::npos) {
            break;
        }
        // After a trailing comma the rest is empty and the next pass reads it as one more unsolved
        // level.
        rest.remove_prefix(comma + 1);
    }
    return out;
}

LevelRecord WithSolve(LevelRecord record, bool usedHint, int32_t moves) {
    record.withoutHint = record.withoutHint || !usedHint;
    // A known count replaces an unknown one, and otherwise only a smaller one wins: with 12 kept,
    // 9 replaces it, while 15 or 0 leaves it.
    if (moves > 0 && (!record.solved || record.fewestMoves == 0 || moves < record.fewestMoves)) {
        record.fewestMoves = moves;
    }
    // Set last, because the test above needs to know whether the level was solved before.
    record.solved = true;
    return record;
}

LevelRecord RecordOf(const ChapterRecords& records, int32_t level) {
    if (level < 1 || level > static_cast<int32_t>(records.size())) {
        return {};
    }
    return records[static_cast<size_t>(level - 1)];
}

// The lock is decided first, then the record, then `saved`. With 10 levels, `saved` 3 and no
// records, levels 1 to 3 are Solved, 4 is Open and 5 is Locked.
LevelMark MarkOf(const ChapterRecords& records, int32_t level, int32_t count, int32_t saved) {
    if (level < 1 || level > level_navigation::HighestOpenLevel(count, saved)) {
        return LevelMark::Locked;
    }
    const LevelRecord record = RecordOf(records, level);
    if (record.solved && record.withoutHint) {
        return LevelMark::SolvedWithoutHint;
    }
    return record.solved || level <= saved ? LevelMark::Solved : LevelMark::Open;
}

int32_t SolvedCount(const ChapterRecords& records, int32_t count, int32_t saved) {
    int32_t solved = 0;
    // Levels above this are Locked and could not count, so the loop stops here; an empty chapter
    // gives 0.
    const int32_t top = level_navigation::HighestOpenLevel(count, saved);
    for (int32_t level = 1; level <= top; ++level) {
        const LevelMark mark = MarkOf(records, level, count, saved);
        solved += mark == LevelMark::Solved || mark == LevelMark::SolvedWithoutHint ? 1 : 0;
    }
    return solved;
}

}  // namespace level_records
