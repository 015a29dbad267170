// Tamsel::Common: URL escaping, an own RFC 1321 MD5, the file count, the layer setter and
// squared distances.
#include "util/common.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/game_object.h"

namespace Tamsel {

namespace {

// Implements independent helpers for text, files, vectors and scene objects. The longest path is
// CreateMD5: AsciiBytes reduces the text to ASCII, Md5::Digest pads it and feeds 64-byte pieces to
// Block, and the 16 result bytes are written with the hex table that EscapeURL also uses.
// GetFileCount walks one directory and takes each name's ending from ExtensionOf.
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Explicit ranges keep the answer independent of the C locale, unlike isalnum.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// UTF-8 to the bytes of an ASCII encoding with '?' for every non-ASCII character.
std::vector<uint8_t> AsciiBytes(std::string_view s) {
    std::vector<uint8_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Length of a well-formed sequence starting here, or 1 for a stray byte.
        size_t len = 1;
        // Bytes that cannot start a sequence, such as 0x80 to 0xC1 or 0xF5 and above, keep length
        // 1.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
        }
        size_t k = 1;
        while (k < len && i + k < s.size() &&
               (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) {
            ++k;
        }
        out.push_back('?');
        // A complete sequence is skipped whole; a broken one advances by its first byte only. E3
        // 81 82 gives one '?', while E3 81 at the end of the text gives two.
        i += (k == len) ? len : 1;
    }
    return out;
}

// RFC 1321 MD5.
class Md5 {
public:
    std::array<uint8_t, 16> Digest(const std::vector<uint8_t>& msg) {
        uint32_t h[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
        std::vector<uint8_t> buf = msg;
        const uint64_t bitLen = static_cast<uint64_t>(msg.size()) * 8u;
        buf.push_back(0x80);
        // Leaves exactly 8 bytes for the length. A 3-byte message gets 0x80 and 52 zeros to reach
        // 56, then fills one 64-byte block; a 56-byte message is already past that point and pads
        // to 120, making two blocks.
        while (buf.size() % 64 != 56) {
            buf.push_back(0);
        }
        for (int i = 0; i < 8; ++i) {
            // The length in bits goes in lowest byte first, as MD5 requires.
            buf.push_back(static_cast<uint8_t>(bitLen >> (8 * i)));
        }
        for (size_t off = 0; off < buf.size(); off += 64) {
            Block(h, buf.data() + off);
        }
        std::array<uint8_t, 16> out{};
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < 4; ++b) {
                out[static_cast<size_t>(i * 4 + b)] = static_cast<uint8_t>(h[i] >> (8 * b));
            }
        }
        return out;
    }

private:
    // Needs n from 1 to 31, since a shift by 32 is undefined; the values in kS run from 4 to 23.
    static uint32_t Rotl(uint32_t x, uint32_t n) { return (x << n) | (x >> (32 - n)); }

    // Mixes one block into h; p must have 64 readable bytes.
    static void Block(uint32_t h[4], const uint8_t* p) {
        static constexpr uint32_t kS[64] = {
            7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
        // K[i] = floor(abs(sin(i + 1)) * 2^32), the RFC's table T.
        static constexpr uint32_t kK[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
            0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
            0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
            0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
            0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
            0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
            0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
            0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
            0xeb86d391};
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            // Words are put together byte by byte, so the digest does not depend on the machine's
            // byte order.
            m[i] = static_cast<uint32_t>(p[i * 4]) | (static_cast<uint32_t>(p[i * 4 + 1]) << 8) |
                   (static_cast<uint32_t>(p[i * 4 + 2]) << 16) |
                   (static_cast<uint32_t>(p[i * 4 + 3]) << 24);
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        // Four rounds of 16 steps, each with its own mixing function f and its own order g of
        // reading the words: step 16 reads word 81 % 16 = 1, and step 17 reads 86 % 16 = 6.
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t f;
            uint32_t g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            const uint32_t tmp = d;
            d = c;
            c = b;
            // Relies on the old a and b, so b is copied to c before this line and a is overwritten
            // after it. Unsigned sums wrap modulo 2^32, as the algorithm needs.
            b = b + Rotl(a + f + kK[i] + m[g], kS[i]);
            a = tmp;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
};

// The extension of a file name: from the last '.', or "" when there is none or the
// name ends with it.
std::string_view ExtensionOf(std::string_view name) {
    // "a.tar.gz" gives ".gz", and a name such as ".profile" counts as all extension.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) {
        return {};
    }
    return name.substr(dot);
}

}  // namespace

std::string Common::EscapeURL(std::string_view url) {
    std::string out;
    out.reserve(url.size() * 3);
    for (char ch : url) {
        // Plain char may be signed; without the cast, a byte above 0x7F could give a negative
        // table index.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHexUpper[c >> 4]);
            out.push_back(kHexUpper[c & 0x0F]);
        }
    }
    return out;
}

std::string Common::CreateMD5(std::string_view input) {
    // An empty input returns early, so the digest of zero bytes is never produced.
    if (input.empty()) {
        return {};
    }
    const std::array<uint8_t, 16> digest = Md5().Digest(AsciiBytes(input));
    std::string out;
    out.reserve(32);
    for (uint8_t b : digest) {
        out.push_back(kHexUpper[b >> 4]);
        out.push_back(kHexUpper[b & 0x0F]);
    }
    return out;
}

int32_t Common::GetFileCount(const std::string& dir, std::string_view ext) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing.
    fs::directory_iterator it(dir, ec);
    if (ec) {
        return 0;
    }
    int32_t count = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        // Separate from ec, so an entry that cannot be examined is skipped without ending the
        // walk.
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        // A substring test: "js" counts both ".js" and ".json", and an empty ext counts every
        // regular file. The view points into name, which therefore has to be a local that outlives
        // it.
        if (ExtensionOf(name).find(ext) != std::string_view::npos) {
            ++count;
        }
    }
    return count;
}

// Compare the result with a squared limit: points 3 and 4 apart on two axes give 25, not 5.
float Common::Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float Common::Distance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

void Common::SetLayerRecursively(engine::GameObject* target, int layer) {
    if (target == nullptr) {
        return;
    }
    target->SetLayer(layer);
    // Recursion goes as deep as the object tree below target.
    for (const auto& child : target->children()) {
        SetLayerRecursively(child.get(), layer);
    }
}

}  // namespace Tamsel
