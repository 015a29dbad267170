// Resource look-up. Paths come from content files (a level list names level files), so
// they are checked before they touch the file system.
#include "engine/resources.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/context.h"
#include "engine/debug.h"
#include "engine/player_prefs_file.h"

namespace engine {
namespace {

struct ContentStore {
    std::mutex mutex;
    std::filesystem::path root;
};

ContentStore& Store() {
    return CurrentPart<ContentStore>();
}

// Why a resource path is refused, or empty when it is acceptable.
std::string_view RejectReason(std::string_view path) {
    if (path.empty()) {
        return "empty path";
    }
    if (path.find('\0') != std::string_view::npos) {
        return "NUL in path";
    }
    if (path.find('\\') != std::string_view::npos) {
        return "backslash in path";
    }
    if (path.front() == '/') {
        return "absolute path";
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return "'..' in path";
        }
        start = end + 1;
    }
    return {};
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// The whole file, read the way the stored files are: a regular file only, and none above
// the cap.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (PlayerPrefsFile::ReadAll(PrefsFileOps::System(), file, text, error,
                                 Resources::kMaxTextBytes) != PlayerPrefsFile::ReadResult::Read) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
    ContentStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.root = std::move(root);
}

const std::filesystem::path& Resources::ContentRoot() {
    // The store outlives every caller; the root only changes at start-up and in tests.
    return Store().root;
}

namespace {

// A link inside the content folder may lead anywhere; what it leads to must be inside too.
bool InsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path top = std::filesystem::canonical(folder, ec);
    if (ec) {
        return false;
    }
    const auto [end, _] = std::mismatch(top.begin(), top.end(), real.begin(), real.end());
    return end == top.end();
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string_view reason = RejectReason(path);
    // Printable form: a NUL would cut the log line short.
    std::string shown(path);
    for (char& c : shown) {
        if (c == '\0') {
            c = '?';
        }
    }
    if (!reason.empty()) {
        Debug::LogWarning("Resources:: Refused resource path \"" + shown +
                          "\": " + std::string(reason));
        return std::nullopt;
    }

    std::filesystem::path root;
    {
        ContentStore& store = Store();
        std::lock_guard lock(store.mutex);
        root = store.root;
    }
    if (root.empty()) {
        Debug::LogWarning("Resources:: No content folder set; cannot load \"" + shown + "\"");
        return std::nullopt;
    }

    const std::filesystem::path base = root / std::filesystem::path(std::string(path));
    for (const char* suffix : {"", ".json", ".txt"}) {
        std::filesystem::path candidate = base;
        candidate += suffix;
        if (!IsRegularFile(candidate)) {
            continue;
        }
        if (!InsideFolder(candidate, root)) {
            Debug::LogWarning("Resources:: Refused resource path \"" + shown +
                              "\": it leads outside the content folder");
            return std::nullopt;
        }
        std::string error;
        if (auto text = ReadWhole(candidate, error)) {
            return text;
        }
        Debug::LogWarning("Resources:: Could not read \"" + candidate.string() + "\": " + error);
        return std::nullopt;
    }
    Debug::LogWarning("Resources:: Resource not found: \"" + shown + "\"");
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindContentRoot(
    const std::filesystem::path& executable,
    const std::optional<std::filesystem::path>& overrideDir) {
    if (overrideDir) {
        if (IsDirectory(*overrideDir)) {
            return *overrideDir;
        }
        Debug::LogError("Resources:: Content folder \"" + overrideDir->string() +
                        "\" does not exist");
        return std::nullopt;
    }

    // Only places relative to the program itself: an installed copy must never read the
    // checkout it was built from. The build folder holds a link named content beside the
    // binary; an install keeps it under <prefix>/share.
    std::vector<std::filesystem::path> candidates;
    const std::filesystem::path exeDir = executable.parent_path();
    if (!exeDir.empty()) {
        candidates.push_back(exeDir / "content");
        candidates.push_back(exeDir / ".." / "share" / "quillory" / "content");
    }
    for (const auto& candidate : candidates) {
        if (IsDirectory(candidate)) {
            // Resolved on disk, so "bin/.." means the same folder the check just saw.
            std::error_code error;
            std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
            return error ? candidate : resolved;
        }
    }
    Debug::LogError("Resources:: No content folder found beside \"" + executable.string() + "\"");
    return std::nullopt;
}

}  // namespace engine
