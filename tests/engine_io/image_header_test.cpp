// The header peek reads the size a decoder will read: JPEG markers without a length, fill
// bytes and segments that merely share the frame range are walked as the format has them,
// and a layout no decoder could place is refused rather than guessed at.
#include "engine/image_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kSoi{0xFF, 0xD8};

// The length field is big-endian and counts its own two bytes but not the marker: the 14-byte
// payload of kApp0 gives FF E0 00 10. A payload above 65533 bytes would lose the high bits of its
// length.
Bytes Segment(uint8_t marker, const Bytes& payload) {
    const size_t length = payload.size() + 2;
    return Bytes{0xFF, marker, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)} +
           payload;
}

// A three-component frame header of w x h.
Bytes Frame(uint8_t marker, uint32_t w, uint32_t h) {
    // Height comes before width in a JPEG frame header, so 300 x 200 is stored as 00 C8 01 2C. The
    // payload is 15 bytes and the length reads 17, which is 8 plus 3 for each of the three
    // components.
    return Segment(marker, {8, static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h),
                            static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w), 3, 1, 0x22, 0, 2,
                            0x11, 1, 3, 0x11, 1});
}

const Bytes kApp0 = Segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
// Marker C4 lies inside the C0 to CF range that frames use but holds Huffman tables, so a reader
// that tests the range alone would take a size from these zeros.
const Bytes kTables = Segment(0xC4, Bytes(20, 0)) + Segment(0xDB, Bytes(65, 0));
const Bytes kScan = Segment(0xDA, {1, 1, 0, 0, 63, 0}) + Bytes{0x12, 0x34, 0xFF, 0xD9};

// A restart marker right after the start, then the real frame, then, where a reader that
// took the two bytes after the restart marker for a length would land, a small decoy frame.
Bytes HiddenBehindRestart(uint32_t w, uint32_t h) {
    Bytes b = kSoi + Bytes{0xFF, 0xD0} + kApp0 + Frame(0xC0, w, h) + kTables + kScan;
    // The two bytes a wrong reader takes for a length sit at offset 4 and are the FF E0 of kApp0,
    // so it jumps to 4 + 65504 = 65508. The image up to here has 148 bytes, so the resize pads it
    // with zeros; were it longer than decoyAt, the resize would cut it instead.
    const size_t decoyAt = 4 + ((size_t{kApp0[0]} << 8) | kApp0[1]);  // 4 + 0xFFE0
    b.resize(decoyAt, 0);
    return b + Frame(0xC0, 64, 64);
}

struct HeaderCase {
    const char* label;
    Bytes bytes;
    std::optional<std::pair<uint32_t, uint32_t>> size;  // none: refused
};

TEST(ImageHeader, JpegSizeIsTheFrameADecoderReads) {
    // One case drops the last three bytes of this: the size is still readable, but the frame
    // announces 17 bytes and the file ends after 14 of them.
    const Bytes cut = kSoi + kApp0 + Frame(0xC0, 300, 200);
    // Where a refused case goes on with a 64 x 64 frame, a reader that searched ahead would report
    // a size and fail. The frame length that disagrees is 11, while three components need 17.
    const HeaderCase cases[] = {
        {"baseline", kSoi + kApp0 + kTables + Frame(0xC0, 300, 200) + kScan, {{300, 200}}},
        {"progressive", kSoi + kApp0 + Frame(0xC2, 90, 40) + kScan, {{90, 40}}},
        {"fill bytes before markers",
         kSoi + Bytes{0xFF, 0xFF} + kApp0 + Bytes{0xFF, 0xFF, 0xFF} + Frame(0xC1, 17, 5),
         {{17, 5}}},
        {"restart marker hides an 8000 x 8000 frame",
         HiddenBehindRestart(8000, 8000),
         {{8000, 8000}}},
        {"TEM before the frame",
         kSoi + Bytes{0xFF, 0x01} + kApp0 + Frame(0xC0, 12, 34),
         {{12, 34}}},
        {"tables in the frame range are skipped",
         kSoi + kTables + Frame(0xC0, 640, 480),
         {{640, 480}}},
        {"arithmetic conditioning is no frame",
         kSoi + Segment(0xCC, {0, 0}) + Segment(0xC8, {0, 0}) + Frame(0xC9, 7, 8),
         {{7, 8}}},
        {"scan before any frame", kSoi + kApp0 + kScan + Frame(0xC0, 64, 64), std::nullopt},
        {"end before any frame", kSoi + kApp0 + Bytes{0xFF, 0xD9} + Frame(0xC0, 64, 64),
         std::nullopt},
        {"second image start", kSoi + kSoi + Frame(0xC0, 64, 64), std::nullopt},
        {"stray bytes between segments", kSoi + kApp0 + Bytes{0x00} + Frame(0xC0, 64, 64),
         std::nullopt},
        {"segment longer than the file", kSoi + Bytes{0xFF, 0xE1, 0x40, 0x00, 1, 2, 3},
         std::nullopt},
        {"length below two", kSoi + Bytes{0xFF, 0xE1, 0x00, 0x01} + Frame(0xC0, 64, 64),
         std::nullopt},
        {"frame cut short", Bytes(cut.begin(), cut.end() - 3), std::nullopt},
        {"frame length disagrees with its components",
         kSoi + Segment(0xC0, {8, 0, 64, 0, 64, 3, 1, 0x22, 0}), std::nullopt},
        {"only the start", kSoi + Bytes{0xFF, 0xFF}, std::nullopt},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<engine::ImageHeader> header = engine::ReadImageHeader(c.bytes);
        // Must end the test on a mismatch: the checks below dereference c.size, which is empty for
        // a refused case.
        ASSERT_EQ(header.has_value(), c.size.has_value());
        if (header) {
            EXPECT_EQ(header->format, engine::ImageFormat::Jpeg);
            EXPECT_EQ(header->width, c.size->first);
            EXPECT_EQ(header->height, c.size->second);
        }
    }
}

// The body is 13 bytes whatever chunkLength says, so a case can announce a wrong length. The
// checksum is written as zero and the valid case must still be read, so the peek is not expected
// to verify it.
Bytes Png(const char* firstChunk, uint32_t chunkLength, uint32_t w, uint32_t h) {
    const auto be32 = [](uint32_t v) {
        return Bytes{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                     static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    };
    return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + be32(chunkLength) +
           Bytes(firstChunk, firstChunk + 4) + be32(w) + be32(h) + Bytes{8, 6, 0, 0, 0} + be32(0);
}

TEST(ImageHeader, PngSizeComesFromTheFirstChunkOnly) {
    const HeaderCase cases[] = {
        {"IHDR first", Png("IHDR", 13, 1024, 64), {{1024, 64}}},
        {"another chunk first", Png("tEXt", 13, 1024, 64), std::nullopt},
        {"IHDR of a wrong length", Png("IHDR", 25, 1024, 64), std::nullopt},
        {"cut in the header", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0},
         std::nullopt},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<engine::ImageHeader> header = engine::ReadImageHeader(c.bytes);
        ASSERT_EQ(header.has_value(), c.size.has_value());
        if (header) {
            EXPECT_EQ(header->width, c.size->first);
            EXPECT_EQ(header->height, c.size->second);
        }
    }
}

TEST(ImageHeader, EachSideIsHeldToItsOwnLimit) {
    const engine::TextureLimits limits{1024, 1024};
    // 1024 sits on the limit and passes; 1025 is one over. 1025 x 64 has far fewer pixels than
    // 1024 x 1024 and is still refused, so a small area does not make up for a long side.
    const struct {
        uint32_t w, h;
        bool refused;
    } cases[] = {{1024, 1024, false}, {1, 1, false}, {1025, 64, true},
                 {64, 1025, true},    {0, 64, true}, {64, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The answer is the reason for a refusal, and an empty string means the size is accepted.
        const std::string why =
            engine::RefusedImageSize({engine::ImageFormat::Png, c.w, c.h}, limits);
        EXPECT_EQ(!why.empty(), c.refused) << why;
    }
}

}  // namespace
