// The on-disk side of PlayerPrefs: reading and writing format 1 of prefs.json, and the
// crash-safe replace of a file. Kept apart so the store itself only deals with values. Every
// file operation goes through a PrefsFileOps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs_file_ops.h"

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefValues = std::map<std::string, PrefValue>;

class PlayerPrefsFile {
public:
    static constexpr int kFormat = 1;
    // The largest prefs.json read. The biggest save the game can make, with a board string of
    // one character a slot (2,000 slots, the most a level may hold) and a solved mark for each
    // of 200 levels in both chapters and ten years of daily results, is about 1.7 MB; a file
    // above the cap is not the game's, and is left as it is.
    static constexpr size_t kMaxBytes = 8u << 20;

    // The values in `text`, or nullopt with `error` saying what is wrong with it. With
    // `dropped`, a value that cannot be read is left out and its key added there instead of
    // refusing the whole text. With `newer`, says whether the text was refused only because a
    // later release wrote it (its format is above kFormat).
    static std::optional<PrefValues> Parse(const std::string& text, std::string& error,
                                           std::vector<std::string>* dropped = nullptr,
                                           bool* newer = nullptr);
    static std::string Serialize(const PrefValues& values);

    // The "format" of a parsed document: Current when it is kFormat, Newer when a later
    // release wrote it, Bad when it is missing, not an integer or below every release's.
    enum class FormatCheck { Current, Newer, Bad };
    static FormatCheck CheckFormat(const nlohmann::json& doc, int64_t current, std::string& error);

    // Replaces `target` by `contents` so that a crash leaves the old or the new file: write
    // every byte of target.tmp, sync it, close it, rename it over target, sync the folder.
    // The temporary file is always made new (never through a link planted in its place, never
    // a leftover of an earlier run, which is removed first).
    static bool WriteAtomically(PrefsFileOps& ops, const std::filesystem::path& target,
                                const std::string& contents, std::string& error);

    enum class ReadResult { Read, Missing, Failed };
    // The whole of `file` into `text`; Missing when there is no such file, Failed with `error`
    // (also when it is not a regular file, or larger than `maxBytes`).
    static ReadResult ReadAll(PrefsFileOps& ops, const std::filesystem::path& file,
                              std::string& text, std::string& error, size_t maxBytes = kMaxBytes);

    // Renames an unreadable file (prefs.json) to prefs.corrupt-<UTC timestamp>.json beside it,
    // with the stem of whatever file it is given, never
    // over an earlier one. Returns the new name, or nullopt with `error`.
    static std::optional<std::filesystem::path> KeepAside(PrefsFileOps& ops,
                                                          const std::filesystem::path& file,
                                                          std::string& error);
};

}  // namespace engine
