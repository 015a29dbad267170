// What the game may learn about the device it runs on: model, operating system, a stable
// identifier and the build version. The identifier never exposes the raw machine id.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class SystemInfo {
public:
    // The DMI product name, or "Desktop" when the machine reports none.
    static std::string DeviceModel();
    // uname's system name and release, plus the distribution's PRETTY_NAME when known:
    // "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();
    // 64 hex digits, stable across runs: SHA-256 of "quillory:" + the machine id, or of
    // "quillory:" + the host name when no valid machine id is found.
    static std::string DeviceUniqueIdentifier();
    // The build's version as set by CMake.
    static std::string Version();

    // The derivation behind DeviceUniqueIdentifier with its sources named; the first file
    // holding a valid machine id (32 hex digits) wins.
    static std::string DeviceIdentifierFrom(
        const std::vector<std::filesystem::path>& machineIdFiles, const std::string& hostName);
};

}  // namespace engine
