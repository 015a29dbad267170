// The stored board's text: "B<version>;<level>;<digest>;<hints>;<moves>" and then one field a
// group, "<group>,c,<x>,<y>" on cells (the cell of its first tile) or "<group>,w,<x>,<y>"
// loose, the world position in ten-thousandths. Every number is an integer, so the text reads
// back the same on every platform and locale.
#include "core/level/stored_board.h"

#include <charconv>
#include <cmath>
#include <set>

namespace {

// Fixed-point scale of loose positions: 1.25 is written as 12500 and divided back on reading.
constexpr float kBoardWorldScale = 10000.0f;
// Loose positions farther out than this are no place a finger put a group.
constexpr float kBoardWorldLimit = 100000.0f;

// from_chars skips no blanks and reports overflow through ec; requiring ptr == end also refuses
// trailing text such as "12a".
template <class T>
bool ReadBoardNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits `text` at `sep`; the parts view into `text`.
std::vector<std::string_view> SplitBoardText(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        // An empty text gives one empty part and a trailing separator a last empty one, so "...;"
        // later fails as a damaged group.
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

int64_t ToTenThousandths(float v) {
    // Rounds to the nearest integer, halves away from zero, so digits beyond the fourth decimal
    // are lost: 1.23456 becomes 12346.
    return std::llround(static_cast<double>(v) * kBoardWorldScale);
}

std::optional<GroupPlace> ReadGroupPlace(std::string_view field) {
    const std::vector<std::string_view> p = SplitBoardText(field, ',');
    GroupPlace place;
    // Exactly four parts are needed before p[1] to p[3] may be read; group 0 is refused because it
    // holds the fixed kinds.
    if (p.size() != 4 || !ReadBoardNumber(p[0], place.group) || place.group < 1) {
        return std::nullopt;
    }
    if (p[1] == "c") {
        place.onCells = true;
        if (!ReadBoardNumber(p[2], place.cell.x) || !ReadBoardNumber(p[3], place.cell.y)) {
            return std::nullopt;
        }
        return place;
    }
    int64_t x = 0;
    int64_t y = 0;
    if (p[1] != "w" || !ReadBoardNumber(p[2], x) || !ReadBoardNumber(p[3], y)) {
        return std::nullopt;
    }
    place.x = static_cast<float>(static_cast<double>(x) / kBoardWorldScale);
    place.y = static_cast<float>(static_cast<double>(y) / kBoardWorldScale);
    // The parsed int64 can stand for positions up to about 9.2e14, so the limit is tested after
    // scaling.
    if (!(std::fabs(place.x) <= kBoardWorldLimit && std::fabs(place.y) <= kBoardWorldLimit)) {
        return std::nullopt;
    }
    return place;
}

std::string BoardVersionTag() {
    std::string tag = "B";
    tag += std::to_string(StoredBoard::kVersion);
    return tag;
}

std::optional<StoredBoard> RefuseBoard(std::string* why, const char* reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

}  // namespace

uint64_t LevelDigest(const LevelData& data) {
    // FNV-1a over the compact record: any change to a slot, its kind or its group shows.
    uint64_t h = 14695981039346656037ull;
    // Bytes are taken as unsigned so that none is sign-extended into the high bits of h; the
    // product wraps modulo 2^64 by design. A change to the compact text WriteLevelData produces
    // changes the digest too, and boards stored before it no longer match.
    for (const unsigned char c : WriteLevelData(data, false)) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

std::string EncodeStoredBoard(const StoredBoard& board) {
    // A uint64_t needs at most 16 hex digits. to_chars writes no terminator, so the text is
    // appended by its end pointer.
    char digest[17];
    const auto [end, ec] = std::to_chars(digest, digest + 16, board.digest, 16);
    std::string text = BoardVersionTag();
    text += ';';
    text += std::to_string(board.level);
    text += ';';
    text.append(digest, ec == std::errc() ? end : digest);
    for (const int32_t n : {board.hints, board.moves}) {
        text += ';';
        text += std::to_string(n);
    }
    for (const GroupPlace& g : board.groups) {
        text += ';';
        text += std::to_string(g.group);
        text += g.onCells ? ",c," : ",w,";
        text += g.onCells ? std::to_string(g.cell.x) : std::to_string(ToTenThousandths(g.x));
        text += ',';
        text += g.onCells ? std::to_string(g.cell.y) : std::to_string(ToTenThousandths(g.y));
    }
    return text;
}

// Checks run from cheap to detailed and the first failure sets the reason. The digest is only
// parsed here, so comparing it with LevelDigest of the current level is left to the caller.
std::optional<StoredBoard> DecodeStoredBoard(std::string_view text, std::string* why) {
    if (text.size() > StoredBoard::kMaxChars) {
        return RefuseBoard(why, "too long");
    }
    const std::vector<std::string_view> fields = SplitBoardText(text, ';');
    // Tested before the other fields, so another version is reported as such and not as damage.
    if (fields.empty() || fields[0] != BoardVersionTag()) {
        return RefuseBoard(why, "not a stored board of this version");
    }
    StoredBoard board;
    // The count comes first because the later tests index fields 1 to 4. Five fields exactly is a
    // valid board without groups.
    if (fields.size() < 5 || !ReadBoardNumber(fields[1], board.level) || board.level < 1 ||
        !ReadBoardNumber(fields[3], board.hints) || board.hints < 0 ||
        !ReadBoardNumber(fields[4], board.moves) || board.moves < 0 ||
        board.moves > StoredBoard::kMaxMoves) {
        return RefuseBoard(why, "damaged header");
    }
    const std::string_view digest = fields[2];
    const char* end = digest.data() + digest.size();
    // Parsed apart from ReadBoardNumber, which reads decimal; base 16 here must match the encoder,
    // and a "0x" prefix is refused.
    const auto [ptr, ec] = std::from_chars(digest.data(), end, board.digest, 16);
    if (ec != std::errc() || ptr != end || digest.empty()) {
        return RefuseBoard(why, "damaged digest");
    }
    std::set<int32_t> seen;
    for (size_t i = 5; i < fields.size(); ++i) {
        const std::optional<GroupPlace> place = ReadGroupPlace(fields[i]);
        if (!place) {
            return RefuseBoard(why, "damaged group");
        }
        // insert reports false for a number already seen, so one group cannot get two places.
        if (!seen.insert(place->group).second) {
            return RefuseBoard(why, "a group stored twice");
        }
        board.groups.push_back(*place);
    }
    return board;
}
