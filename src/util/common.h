// Tamsel::Common — the small helpers of the maker's utility library: parity, URL
// escaping and opening, an MD5 digest, a file count and squared distances. Stateless; every
// operation may run on any thread except OpenUrl and SetLayerRecursively, which belong on the
// main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class GameObject;
}

namespace Tamsel {

class Common {
public:
    // True when the lowest bit of `number` is 1 (two's complement, so -3 is odd).
    static bool IsOdd(int32_t number) { return (static_cast<uint32_t>(number) & 1u) != 0; }
    // True when the lowest bit of `number` is 0.
    static bool IsEven(int32_t number) { return !IsOdd(number); }

    // `url` (UTF-8) escaped for a URL query component: A-Z a-z 0-9 - _ . ~ stay, every other
    // byte becomes %XX in upper-case hex, so a space is "%20" and a '+' is "%2B".
    static std::string EscapeURL(std::string_view url);

    // The RFC 1321 MD5 digest of `input` as 32 upper-case hex digits; "" for an empty input.
    // The bytes hashed are ASCII: each non-ASCII character of the UTF-8 input (and each byte
    // of an invalid sequence) is hashed as one '?'.
    static std::string CreateMD5(std::string_view input);

    // The number of files directly in `dir` whose extension (from the last '.', dot included,
    // as ".json") contains `ext` case-sensitively. 0 for a missing or unreadable directory.
    static int32_t GetFileCount(const std::string& dir, std::string_view ext);

    // Squared distances; no square root is taken.
    // Sets the layer of `target`, then of each child in child order, depth first.
    static void SetLayerRecursively(engine::GameObject* target, int layer);

    static float Distance(engine::Vec3 a, engine::Vec3 b);
    static float Distance(engine::Vec2 a, engine::Vec2 b);

    // Asks the system to open `url` (web page, store page or mail link). Defined in
    // common_open_url.cpp.
    static void OpenUrl(const std::string& url);
};

}  // namespace Tamsel
