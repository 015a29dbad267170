// Fuzz target: a stored board string as the preferences hold it; what reads must write back to
// a string that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/level/stored_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<StoredBoard> board = DecodeStoredBoard(text)) {
        const std::optional<StoredBoard> again = DecodeStoredBoard(EncodeStoredBoard(*board));
        if (!again || again->groups.size() != board->groups.size() ||
            again->digest != board->digest || again->level != board->level) {
            std::abort();
        }
    }
    return 0;
}
