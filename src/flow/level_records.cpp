/*
 * Keeps each chapter's level records as one encoded string per key in the save store. Load decodes
 * the string and reports a fault next to the records; Read ignores that fault, while RecordSolve
 * and Forget use it to avoid writing over a value from a newer version. Nothing is cached but the
 * last reported bad text, so a call works on what the store holds at that moment.
 */
#include "flow/level_records.h"

#include "engine/debug.h"
#include "util/save_data.h"

using Tamsel::Save::SaveData;

level_records::Decoded LevelRecords::Load(const std::string& key) {
    const std::string text = SaveData::GetString(key, "");
    level_records::Decoded decoded = level_records::Decode(text);
    if (decoded.fault == level_records::DecodeFault::None) {
        return decoded;
    }
    // The bad text itself is remembered, not just its key, so a key warns again once its
    // unreadable value changes.
    const auto it = reported.find(key);
    if (it == reported.end() || it->second != text) {
        reported[key] = text;
        engine::Debug::LogWarning(
            "LevelRecords:: " + key +
            (decoded.fault == level_records::DecodeFault::NewerVersion
                 ? " was written by a newer version; it is kept but not used."
                 : " cannot be read; the levels' records start afresh (progress is kept)."));
    }
    return decoded;
}

ChapterRecords LevelRecords::Read(const std::string& key) {
    return Load(key).records;
}

void LevelRecords::RecordSolve(const std::string& key, int32_t level, bool usedHint,
                               int32_t moves) {
    if (level < 1 || level > level_records::kMaxLevels) {
        engine::Debug::LogWarning("LevelRecords:: No record kept for level " +
                                  std::to_string(level) + " of " + key + ".");
        return;
    }
    level_records::Decoded decoded = Load(key);
    if (decoded.fault == level_records::DecodeFault::NewerVersion) {
        return;
    }
    ChapterRecords& records = decoded.records;
    // Levels count from 1: level 5 in a list of 3 grows it to 5 records and uses index 4.
    if (static_cast<int32_t>(records.size()) < level) {
        records.resize(static_cast<size_t>(level));
    }
    LevelRecord& record = records[static_cast<size_t>(level - 1)];
    const LevelRecord best = level_records::WithSolve(record, usedHint, moves);
    // A solve that improves nothing skips the write, but only when the stored text decoded
    // cleanly; after a fault the write must go ahead to replace the unreadable text.
    if (best == record && decoded.fault == level_records::DecodeFault::None) {
        return;
    }
    record = best;
    SaveData::SetString(key, level_records::Encode(records));
}

void LevelRecords::Forget(const std::string& key) {
    if (Load(key).fault == level_records::DecodeFault::NewerVersion ||
        SaveData::GetString(key, "").empty()) {
        return;
    }
    SaveData::SetString(key, "");
}
