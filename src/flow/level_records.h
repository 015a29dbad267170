// LevelRecords: each chapter's solve records in the prefs store, one string value per chapter
// under the chapter's records key. A value that does not read is logged once and counts as no
// records; one a later build wrote is also never written over.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/level/level_record.h"

class LevelRecords {
public:
    ChapterRecords Read(const std::string& key);
    // Keeps the best of the stored record and this solve, and saves at once (crash-safe).
    void RecordSolve(const std::string& key, int32_t level, bool usedHint, int32_t moves);
    // Drops the chapter's records, as a progress reset does.
    void Forget(const std::string& key);

private:
    level_records::Decoded Load(const std::string& key);

    // The value last reported as unreadable, per key, so one bad value logs one line.
    std::map<std::string, std::string> reported;
};
