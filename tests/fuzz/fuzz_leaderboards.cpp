// Fuzz target: leaderboards.json, read whole and entry by entry; what reads must write and read
// back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gameservice/game_service_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    GameServiceFile::Parse(text, error);
    std::vector<std::string> dropped;
    bool newer = false;
    const auto records = GameServiceFile::Parse(text, error, &dropped, &newer);
    if (!records) {
        return 0;
    }
    const std::string written = GameServiceFile::Serialize(*records);
    std::vector<std::string> droppedAgain;
    const auto back = GameServiceFile::Parse(written, error, &droppedAgain);
    if (!back || !droppedAgain.empty() || !(*back == *records)) {
        std::abort();  // a file we wrote must read back whole and the same
    }
    return 0;
}
