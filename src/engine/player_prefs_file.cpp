// prefs.json reading is strict about the file's shape: anything but a well-formed format-1
// file is refused as a whole. A single value it cannot read is dropped (and named) on its own.
#include "engine/player_prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#ifdef __EMSCRIPTEN__
#include "engine/backend/web/web_storage.h"
#endif

namespace engine {
namespace {

using nlohmann::json;

// The entry must be an object with exactly one member, whose key is the type tag: {"i":5} gives
// the int 5, while {"i":5,"f":1} is refused.
std::optional<PrefValue> ParseValue(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto only = entry.begin();
    const std::string& tag = only.key();
    const json& value = only.value();
    if (tag == "i" && value.is_number_integer()) {
        // Integers stored as unsigned are checked as uint64_t first. Read as int64_t,
        // 18446744073709551615 would turn into -1 and pass the range test below.
        if (value.is_number_unsigned()) {
            const auto n = value.get<uint64_t>();
            if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                return std::nullopt;
            }
            return static_cast<int32_t>(n);
        }
        const auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<int32_t>(n);
    }
    if (tag == "f" && value.is_number()) {
        // A number too large for a float, such as 1e39, becomes infinity here and is refused, so a
        // loaded float is finite.
        const auto f = static_cast<float>(value.get<double>());
        if (!std::isfinite(f)) {
            return std::nullopt;
        }
        return f;
    }
    if (tag == "s" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// Reads errno, so call it right after the failed operation, before a Close or Remove can change
// errno.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// A write may take only part of the data: if 4 of 10 bytes go out, the next call starts at offset
// 4 and asks for 6. An interrupted call is repeated from the same offset. On false, errno is still
// that of the failed write.
bool WriteAll(PrefsFileOps& ops, int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ops.Write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Whole seconds only, so two calls can give the same text; KeepAside adds a counter for that.
std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

PlayerPrefsFile::FormatCheck PlayerPrefsFile::CheckFormat(const json& doc, int64_t current,
                                                          std::string& error) {
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (!doc.is_object() || format == doc.end() || !format->is_number_integer()) {
        error = "no format version";
        return FormatCheck::Bad;
    }
    // Read unsigned first: a huge version must not wrap round to a small or negative one.
    if (format->is_number_unsigned() &&
        format->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        error = "format " + std::to_string(format->get<uint64_t>()) + " is newer than this build";
        return FormatCheck::Newer;
    }
    const auto number = format->get<int64_t>();
    if (number == current) {
        return FormatCheck::Current;
    }
    if (number > current) {
        error = "format " + std::to_string(number) + " is newer than this build";
        return FormatCheck::Newer;
    }
    error = "unknown format " + std::to_string(number);
    return FormatCheck::Bad;
}

std::optional<PrefValues> PlayerPrefsFile::Parse(const std::string& text, std::string& error,
                                                 std::vector<std::string>* dropped, bool* newer) {
    if (newer != nullptr) {
        *newer = false;
    }
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    switch (CheckFormat(doc, kFormat, error)) {
        case FormatCheck::Current:
            break;
        case FormatCheck::Newer:
            if (newer != nullptr) {
                *newer = true;
            }
            return std::nullopt;
        case FormatCheck::Bad:
            return std::nullopt;
    }
    if (!doc.contains("values") || !doc["values"].is_object()) {
        error = "no values object";
        return std::nullopt;
    }
    PrefValues values;
    for (const auto& [key, entry] : doc["values"].items()) {
        auto value = ParseValue(entry);
        if (!value) {
            // One value this build cannot read costs that value, not the others.
            if (dropped == nullptr) {
                error = "bad value for key \"" + key + "\"";
                return std::nullopt;
            }
            dropped->push_back(key);
            continue;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

// Writes the tags ParseValue reads. A float is widened to double, so 0.1f is written as about
// 0.10000000149 and narrows back to the same float on load.
std::string PlayerPrefsFile::Serialize(const PrefValues& values) {
    // Starts as an object, not null, so an empty map is saved as "values":{}; Parse would refuse a
    // null there.
    json out = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            out[key] = {{"i", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            out[key] = {{"f", *f}};
        } else {
            out[key] = {{"s", std::get<std::string>(value)}};
        }
    }
    const json doc = {{"format", kFormat}, {"values", std::move(out)}};
    // Replace rather than throw on bad UTF-8: a save must never fail on a string's bytes.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

bool PlayerPrefsFile::WriteAtomically(PrefsFileOps& ops, const std::filesystem::path& target,
                                      const std::string& contents, std::string& error) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    // Made new every time: O_EXCL refuses whatever already sits at the name, a link included,
    // so a save can never write through a planted link or into someone else's file. What is
    // there is a leftover (a save cut short) or a plant: removing it removes the entry itself,
    // never what a link points at.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ops.Open(temp, kCreate, 0644);
    if (fd < 0 && errno == EEXIST && ops.Remove(temp) == 0) {
        fd = ops.Open(temp, kCreate, 0644);
    }
    if (fd < 0) {
        error = ErrnoText("cannot create temporary file");
        return false;
    }
    bool ok = WriteAll(ops, fd, contents);
    if (!ok) {
        error = ErrnoText("write failed");
    } else if (ops.Sync(fd) != 0) {
        ok = false;
        error = ErrnoText("sync failed");
    }
    // Some file systems report a failed write only here.
    if (ops.Close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText("close failed");
    }
    if (!ok) {
        ops.Remove(temp);
        return false;
    }
    if (ops.Rename(temp, target) != 0) {
        error = ErrnoText("rename failed");
        ops.Remove(temp);
        return false;
    }
    // The rename lives in the folder's entry list; sync it so the new name survives a power cut.
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int dirFd = ops.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirFd < 0) {
        error = ErrnoText("cannot open folder to sync it");
        return false;
    }
    ok = ops.Sync(dirFd) == 0;
    if (!ok) {
        error = ErrnoText("folder sync failed");
    }
    ops.Close(dirFd);
#ifdef __EMSCRIPTEN__
    if (ok) {
        web::FlushStorage();  // in the browser a file is kept only once it reaches IndexedDB
    }
#endif
    return ok;
}

PlayerPrefsFile::ReadResult PlayerPrefsFile::ReadAll(PrefsFileOps& ops,
                                                     const std::filesystem::path& file,
                                                     std::string& text, std::string& error,
                                                     size_t maxBytes) {
    text.clear();
    // Non-blocking, so that a FIFO in the file's place cannot hold the open up; only a
    // regular file is read.
    const int fd = ops.Open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadResult::Missing;
        }
        error = ErrnoText("cannot open");
        return ReadResult::Failed;
    }
    struct stat info {};
    if (ops.Stat(fd, info) != 0) {
        error = ErrnoText("cannot look at it");
        ops.Close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ops.Close(fd);
        return ReadResult::Failed;
    }
    // Refused before a byte is read, and again while reading for a file that grows.
    const auto tooLarge = [&] {
        error = "larger than the cap of " + std::to_string(maxBytes) + " bytes";
        ops.Close(fd);
        return ReadResult::Failed;
    };
    if (info.st_size > 0 && static_cast<uintmax_t>(info.st_size) > maxBytes) {
        return tooLarge();
    }
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ops.Read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = ErrnoText("read failed");
            ops.Close(fd);
            return ReadResult::Failed;
        }
        if (static_cast<size_t>(n) > maxBytes - text.size()) {
            text.clear();
            return tooLarge();
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ops.Close(fd);
    return ReadResult::Read;
}

// The stamp is taken once and a counter settles clashes: prefs.corrupt-<stamp>.json, then
// prefs.corrupt-<stamp>-1.json, up to -999.
std::optional<std::filesystem::path> PlayerPrefsFile::KeepAside(PrefsFileOps& ops,
                                                                const std::filesystem::path& file,
                                                                std::string& error) {
    const std::string stamp = UtcTimestamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Appended piece by piece: g++ 12 at -O3 misreads `"literal" + std::string`.
        std::string name = file.stem().string();
        name += ".corrupt-";
        name += stamp;
        if (attempt > 0) {
            name += '-';
            name += std::to_string(attempt);
        }
        name += ".json";
        const std::filesystem::path aside = file.parent_path() / name;
        // A rename silently replaces what has the new name, so a name is used only when the lookup
        // fails with ENOENT. errno is read only after a failed lookup, when it is meaningful.
        if (ops.Exists(aside) == 0 || errno != ENOENT) {
            continue;
        }
        if (ops.Rename(file, aside) != 0) {
            error = ErrnoText("rename failed");
            return std::nullopt;
        }
        return aside;
    }
    error = "too many kept-aside files with this timestamp";
    return std::nullopt;
}

}  // namespace engine
