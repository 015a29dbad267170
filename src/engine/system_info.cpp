// Reads device facts from the usual Linux places; every source is optional and a missing
// one gives a plain fallback instead of an error.
#include "engine/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>

#include "engine/system_info_sha256.h"

#ifndef QUILLORY_VERSION
// Takes effect only when the build defines no version of its own.
#define QUILLORY_VERSION "0.0.0-dev"
#endif

namespace engine {
namespace {

// Cuts white space at both ends. The reverse search's base() is the position just past the last
// kept character, so "  ab " becomes "ab"; text made only of spaces is already emptied by the
// first erase.
std::string Trimmed(std::string text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// The first line of a small system file; these files are one line by definition.
std::optional<std::string> FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    // A missing, unreadable or empty file gives nullopt, but a blank first line gives an empty
    // string, so callers have to handle both.
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    return Trimmed(std::move(line));
}

// Both letter cases pass, but a dashed 36-character form fails on its length.
bool IsMachineId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::optional<std::string> PrettyName(const std::filesystem::path& osRelease) {
    std::ifstream in(osRelease);
    std::string line;
    constexpr std::string_view kKey = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        // rfind from position 0 can match only at the start of the line, which makes this a prefix
        // test.
        if (line.rfind(kKey, 0) != 0) {
            continue;
        }
        std::string value = Trimmed(line.substr(kKey.size()));
        // Two characters are the least for a pair: a lone quote would otherwise match itself as
        // both front and back.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        if (value.empty()) {
            // An empty name ends the search in this file, and OperatingSystem goes on to its next
            // path.
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

std::string HostName() {
    // The zeroed buffer is offered one byte short, so its last byte stays 0 and the text is
    // terminated even if the name was cut.
    std::array<char, 256> buffer{};
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) {
        return {};
    }
    return std::string(buffer.data());
}

}  // namespace

std::string SystemInfo::DeviceModel() {
    const auto name = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!name || name->empty()) {
        return "Desktop";
    }
    return *name;
}

std::string SystemInfo::OperatingSystem() {
    std::string description;
    utsname info{};
    if (uname(&info) == 0) {
        description = std::string(info.sysname) + " " + info.release;
    } else {
        description = "Unknown";
    }
    // os-release lives in /etc, with /usr/lib as the vendor's fallback copy.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        if (const auto pretty = PrettyName(path)) {
            description += " (" + *pretty + ")";
            break;
        }
    }
    return description;
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    return DeviceIdentifierFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"}, HostName());
}

std::string SystemInfo::DeviceIdentifierFrom(
    const std::vector<std::filesystem::path>& machineIdFiles, const std::string& hostName) {
    for (const auto& file : machineIdFiles) {
        const auto id = FirstLine(file);
        if (id && IsMachineId(*id)) {
            // The prefix is part of the hashed text, so changing it would change the identifier of
            // every device.
            return Sha256Hex("quillory:" + *id);
        }
    }
    return Sha256Hex("quillory:" + hostName);
}

std::string SystemInfo::Version() {
    return QUILLORY_VERSION;
}

}  // namespace engine
