// The game's persistent preferences: typed int, float and string values under string keys,
// kept in one file in the data folder. Set* changes memory only; Save() makes it durable,
// and a crash at any moment leaves either the old file or the new one, never a torn one.
//
// File <dataDir>/prefs.json, format 1:
//   {"format":1,"values":{"KEY":{"i":5},"OTHER":{"f":0.5},"NAME":{"s":"text"}}}
// "format" is there from the first release so later releases can read old saves: they
// must keep reading format 1. A file this build cannot parse (not JSON, wrong shape, an
// unknown format) is renamed to prefs.corrupt-<timestamp>.json, logged once, and the game
// starts with defaults, so a bad file never costs the player the file itself. A file with one
// value it cannot read keeps the others (the original is kept aside the same way). A file
// that cannot be read at all (an I/O error, not a regular file, above
// PlayerPrefsFile::kMaxBytes) or that a later release wrote (a higher format) is never
// written over: the game plays on in memory and SavingFailed() says so. Notice() tells the
// game which of these happened at Open, so the player hears of it.
//
// Main thread only; the store is guarded anyway so a stray worker cannot corrupt it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs_file_ops.h"

namespace engine {

class PlayerPrefs {
public:
    // Loads <dataDir>/prefs.json (creating dataDir if needed). Unsaved values are dropped.
    // Loading and saving go through `files` until Close; none means the system's calls.
    static void Open(const std::filesystem::path& dataDir,
                     std::shared_ptr<PrefsFileOps> files = nullptr);
    // Forgets every value in memory without saving; Open again to read the file back.
    static void Close();
    // The folder given to Open (where other run-wide files sit beside prefs.json); empty
    // while closed.
    static std::filesystem::path DataDir();

    // A key holding another type reads as the default, as it would in a game engine.
    static int32_t GetInt(const std::string& key, int32_t def = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float def = 0);
    // NaN and infinities cannot be stored; they are refused with a warning.
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    // Bytes that are not UTF-8 are saved as U+FFFD.
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every value to disk crash-safely. False (with an error logged) when not open,
    // the disk refused, or the file could not be read at Open (it is then never written);
    // the values in memory are kept either way.
    static bool Save();
    // A read at Open or a save since has failed: progress is not being kept. Any thread.
    static bool SavingFailed();

    // What Open found that the player should hear of: nothing; a file it could not read (it
    // is not written over); a file a later release wrote (kept, not written over); or stored
    // progress that did not read and was set aside, so some or all of it starts afresh.
    enum class OpenNotice { None, CannotSave, NewerVersion, ProgressReset };
    // Until the next Open or Close. Any thread.
    static OpenNotice Notice();
};

}  // namespace engine
