// Picks the default data folder from the environment; creates nothing (PlayerPrefs::Open does).
#include "engine/data_dir.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return {};
    }
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    const std::filesystem::path xdg = EnvPath("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg / "quillory";
    }
    const std::filesystem::path home = EnvPath("HOME");
    if (!home.empty()) {
        return home / ".local" / "share" / "quillory";
    }
    return std::filesystem::path(".") / "quillory-data";
}

}  // namespace engine
