// The preference store: one guarded map in memory, loaded on Open and written by Save.
#include "engine/player_prefs.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/player_prefs_file.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

struct PrefsStore {
    std::mutex mutex;
    PrefValues values;
    std::filesystem::path dataDir;
    std::shared_ptr<PrefsFileOps> files;
    bool isOpen = false;
    // The file could not be read: it may hold the player's progress, so it is never written.
    bool readFailed = false;
    bool refusalLogged = false;
    // A read or a write failed since Open; the game tells the player once.
    std::atomic<bool> savingFailed = false;
    std::atomic<PlayerPrefs::OpenNotice> notice = PlayerPrefs::OpenNotice::None;
};

PrefsStore& Store() {
    return CurrentPart<PrefsStore>();
}

template <typename T>
T GetTyped(const std::string& key, T def) {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    const auto it = store.values.find(key);
    if (it == store.values.end()) {
        return def;
    }
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    return def;
}

void SetValue(const std::string& key, PrefValue value) {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.values.insert_or_assign(key, std::move(value));
}

struct Loaded {
    PrefValues values;
    bool readFailed = false;  // the file is there but could not be read, or is not ours to write
    bool writeFailed = false;
    PlayerPrefs::OpenNotice notice = PlayerPrefs::OpenNotice::None;
};

std::string AsideText(const std::optional<std::filesystem::path>& aside,
                      const std::string& asideError) {
    return aside ? "kept aside as " + aside->filename().string()
                 : "could not keep it aside (" + asideError + ")";
}

// The file's values. A file that cannot be read, or that a later release wrote, is left alone;
// one that was read but does not parse is moved aside so defaults can start cleanly; one with
// values this build cannot read is moved aside too, and the values that read are written back
// at once.
Loaded LoadFile(PrefsFileOps& files, const std::filesystem::path& file) {
    std::string text;
    std::string reason;
    Loaded loaded;
    switch (PlayerPrefsFile::ReadAll(files, file, text, reason)) {
        case PlayerPrefsFile::ReadResult::Missing:
            return loaded;
        case PlayerPrefsFile::ReadResult::Failed:
            Debug::LogError("PlayerPrefs:: Cannot read " + file.string() + " (" + reason +
                            "); playing on without saving, and the file is left as it is");
            loaded.readFailed = true;
            loaded.notice = PlayerPrefs::OpenNotice::CannotSave;
            return loaded;
        case PlayerPrefsFile::ReadResult::Read:
            break;
    }
    std::vector<std::string> dropped;
    bool newer = false;
    auto values = PlayerPrefsFile::Parse(text, reason, &dropped, &newer);
    if (values && dropped.empty()) {
        loaded.values = std::move(*values);
        return loaded;
    }
    if (newer) {
        // The player's progress, kept for the release that wrote it: neither moved nor saved over.
        Debug::LogError("PlayerPrefs:: " + file.string() + ": " + reason +
                        "; playing on without saving, and the file is left as it is");
        loaded.readFailed = true;
        loaded.notice = PlayerPrefs::OpenNotice::NewerVersion;
        return loaded;
    }
    std::string asideError;
    const auto aside = PlayerPrefsFile::KeepAside(files, file, asideError);
    loaded.notice = PlayerPrefs::OpenNotice::ProgressReset;
    if (!values) {
        Debug::LogError("PlayerPrefs:: " + file.string() + " is unreadable (" + reason + "); " +
                        AsideText(aside, asideError) + "; starting with defaults");
        return loaded;
    }
    loaded.values = std::move(*values);
    std::string keys;
    for (const std::string& key : dropped) {
        keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    }
    Debug::LogError("PlayerPrefs:: " + file.string() + ": dropped the unreadable value of " + keys +
                    "; the others are kept; " + AsideText(aside, asideError));
    std::string writeError;
    if (aside && !PlayerPrefsFile::WriteAtomically(
                     files, file, PlayerPrefsFile::Serialize(loaded.values), writeError)) {
        Debug::LogError("PlayerPrefs:: Save to " + file.string() + " failed: " + writeError);
        loaded.writeFailed = true;
    }
    return loaded;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir, std::shared_ptr<PrefsFileOps> files) {
    if (!files) {
        // The system's calls live for the whole run; the no-op deleter leaves them be.
        files = std::shared_ptr<PrefsFileOps>(&PrefsFileOps::System(), [](PrefsFileOps*) {});
    }
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    Loaded loaded;
    if (error) {
        // Nothing to load; Save will report each failure, and play goes on with defaults.
        Debug::LogError("PlayerPrefs:: Cannot create data folder " + dataDir.string() + ": " +
                        error.message());
    } else {
        loaded = LoadFile(*files, dataDir / kFileName);
    }

    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.values = std::move(loaded.values);
    store.dataDir = dataDir;
    store.files = std::move(files);
    store.isOpen = true;
    store.readFailed = loaded.readFailed;
    store.refusalLogged = false;
    store.savingFailed = loaded.readFailed || loaded.writeFailed;
    store.notice = loaded.notice;
}

void PlayerPrefs::Close() {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.dataDir.clear();
    store.files.reset();
    store.isOpen = false;
    store.readFailed = false;
    store.savingFailed = false;
    store.notice = OpenNotice::None;
}

bool PlayerPrefs::SavingFailed() {
    return Store().savingFailed;
}

PlayerPrefs::OpenNotice PlayerPrefs::Notice() {
    return Store().notice;
}

std::filesystem::path PlayerPrefs::DataDir() {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    return store.dataDir;
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t def) {
    return GetTyped(key, def);
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    SetValue(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    return GetTyped(key, def);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; storing one would make the next save unreadable.
    if (!std::isfinite(value)) {
        Debug::LogWarning("PlayerPrefs:: Refused non-finite float for key \"" + key + "\"");
        return;
    }
    SetValue(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return GetTyped(key, def);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    SetValue(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    return store.values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.values.clear();
}

bool PlayerPrefs::Save() {
    PrefsStore& store = Store();
    // Held across the write so two saves can never share the temporary file.
    std::lock_guard lock(store.mutex);
    if (!store.isOpen) {
        Debug::LogError("PlayerPrefs:: Save before Open; nothing written");
        return false;
    }
    const std::filesystem::path file = store.dataDir / kFileName;
    if (store.readFailed) {
        if (!store.refusalLogged) {
            Debug::LogError("PlayerPrefs:: Not saving: " + file.string() +
                            " could not be read, so it is not written over");
            store.refusalLogged = true;
        }
        return false;
    }
    std::string error;
    if (!PlayerPrefsFile::WriteAtomically(*store.files, file,
                                          PlayerPrefsFile::Serialize(store.values), error)) {
        Debug::LogError("PlayerPrefs:: Save to " + file.string() + " failed: " + error);
        store.savingFailed = true;
        return false;
    }
    return true;
}

}  // namespace engine
