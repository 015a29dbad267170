// GameServiceFile: every field is checked for its type and range before it is read, so a
// hand-edited or damaged file can never throw or come back as another number.
#include "platform/gameservice/game_service_file.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/player_prefs_file.h"

namespace {

using nlohmann::json;

// An integer that fits int64_t; a larger unsigned one is refused rather than wrapped.
std::optional<int64_t> ReadInt64(const json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(n);
    }
    return value.get<int64_t>();
}

std::optional<AchievementProgress> ReadProgress(const json& entry) {
    if (!entry.is_object() || entry.size() != 2) {
        return std::nullopt;
    }
    const auto percent = entry.find("percent");
    const auto steps = entry.find("steps");
    if (percent == entry.end() || !percent->is_number() || steps == entry.end()) {
        return std::nullopt;
    }
    const double p = percent->get<double>();
    const std::optional<int64_t> s = ReadInt64(*steps);
    if (!std::isfinite(p) || p < 0 || p > 100 || !s || *s < 0) {
        return std::nullopt;
    }
    return AchievementProgress{p, *s};
}

// Reads each entry of `section` into `out`; one that does not read is named in `dropped`, or
// fails the whole text when there is no such list.
template <typename T, typename ReadOne>
bool ReadSection(const json& section, const char* name, std::map<std::string, T>& out,
                 ReadOne readOne, std::string& error, std::vector<std::string>* dropped) {
    for (const auto& [id, value] : section.items()) {
        std::optional<T> read = readOne(value);
        if (!read) {
            if (dropped == nullptr) {
                error = "bad entry " + std::string(name) + "/" + id;
                return false;
            }
            dropped->push_back(std::string(name) + "/" + id);
            continue;
        }
        out.emplace(id, *read);
    }
    return true;
}

}  // namespace

std::optional<GameServiceRecords> GameServiceFile::Parse(const std::string& text,
                                                         std::string& error,
                                                         std::vector<std::string>* dropped,
                                                         bool* newer) {
    if (newer != nullptr) {
        *newer = false;
    }
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    using Check = engine::PlayerPrefsFile::FormatCheck;
    const Check format = engine::PlayerPrefsFile::CheckFormat(doc, kFormat, error);
    if (format != Check::Current) {
        if (newer != nullptr) {
            *newer = format == Check::Newer;
        }
        return std::nullopt;
    }
    const auto boards = doc.find("leaderboards");
    const auto achievements = doc.find("achievements");
    if (boards == doc.end() || !boards->is_object() || achievements == doc.end() ||
        !achievements->is_object()) {
        error = "no leaderboards or achievements object";
        return std::nullopt;
    }
    GameServiceRecords records;
    if (!ReadSection(*boards, "leaderboards", records.best, ReadInt64, error, dropped) ||
        !ReadSection(*achievements, "achievements", records.progress, ReadProgress, error,
                     dropped)) {
        return std::nullopt;
    }
    return records;
}

std::string GameServiceFile::Serialize(const GameServiceRecords& records) {
    nlohmann::ordered_json doc;
    doc["format"] = kFormat;
    doc["leaderboards"] = nlohmann::ordered_json::object();
    for (const auto& [id, score] : records.best) {
        doc["leaderboards"][id] = score;
    }
    doc["achievements"] = nlohmann::ordered_json::object();
    for (const auto& [id, p] : records.progress) {
        doc["achievements"][id] = {{"percent", p.percent}, {"steps", p.steps}};
    }
    // Replace rather than throw on bad UTF-8 in an id: a save must never fail on its bytes.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
