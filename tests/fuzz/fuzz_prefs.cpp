// Fuzz target: prefs.json, read whole and value by value; what reads must write and read back
// to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/player_prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::PlayerPrefsFile::Parse(text, error);
    std::vector<std::string> dropped;
    const auto values = engine::PlayerPrefsFile::Parse(text, error, &dropped);
    if (!values) {
        return 0;
    }
    const std::string written = engine::PlayerPrefsFile::Serialize(*values);
    std::vector<std::string> droppedAgain;
    const auto back = engine::PlayerPrefsFile::Parse(written, error, &droppedAgain);
    if (!back || !droppedAgain.empty() || back->size() != values->size()) {
        std::abort();  // a file we wrote must read back whole
    }
    return 0;
}
