// Range tables, searched in order; they cover the scripts the game's fonts draw, which is all
// the splitter needs (an unknown letter reads as left-to-right).
#include "engine/text/unicode_class.h"

#include <array>

namespace engine::text {
namespace {

// Both ends are included.
struct Range {
    char32_t first, last;
    BidiClass kind;
};

// The first match wins, so marks and digits must stand before the wider block that holds them.
// U+05B0 is found as NSM before the Hebrew range would make it R, and U+06F5 as EN before the
// Arabic range would make it AL. Sorting the table by first character would break this.
constexpr std::array kBidi = {
    Range{0x0009, 0x000D, BidiClass::WS},   Range{0x0020, 0x0020, BidiClass::WS},
    Range{0x0021, 0x002B, BidiClass::ON},   Range{0x002C, 0x002C, BidiClass::CS},
    Range{0x002D, 0x002D, BidiClass::ON},   Range{0x002E, 0x002F, BidiClass::CS},
    Range{0x0030, 0x0039, BidiClass::EN},   Range{0x003A, 0x003A, BidiClass::CS},
    Range{0x003B, 0x0040, BidiClass::ON},   Range{0x005B, 0x0060, BidiClass::ON},
    Range{0x007B, 0x007E, BidiClass::ON},   Range{0x00A0, 0x00A0, BidiClass::CS},
    Range{0x00A1, 0x00BF, BidiClass::ON},   Range{0x00D7, 0x00D7, BidiClass::ON},
    Range{0x00F7, 0x00F7, BidiClass::ON},   Range{0x0300, 0x036F, BidiClass::NSM},
    Range{0x0483, 0x0489, BidiClass::NSM},  Range{0x0591, 0x05BD, BidiClass::NSM},
    Range{0x05BF, 0x05BF, BidiClass::NSM},  Range{0x05C1, 0x05C2, BidiClass::NSM},
    Range{0x05C4, 0x05C5, BidiClass::NSM},  Range{0x05C7, 0x05C7, BidiClass::NSM},
    Range{0x0590, 0x05FF, BidiClass::R},    Range{0x0610, 0x061A, BidiClass::NSM},
    Range{0x064B, 0x065F, BidiClass::NSM},  Range{0x0660, 0x0669, BidiClass::AN},
    Range{0x066B, 0x066C, BidiClass::AN},   Range{0x0670, 0x0670, BidiClass::NSM},
    Range{0x06D6, 0x06DC, BidiClass::NSM},  Range{0x06DF, 0x06E4, BidiClass::NSM},
    Range{0x06E7, 0x06E8, BidiClass::NSM},  Range{0x06EA, 0x06ED, BidiClass::NSM},
    Range{0x06F0, 0x06F9, BidiClass::EN},   Range{0x0600, 0x07BF, BidiClass::AL},
    Range{0x07C0, 0x085F, BidiClass::R},    Range{0x08D3, 0x08FF, BidiClass::NSM},
    Range{0x0860, 0x08FF, BidiClass::AL},   Range{0x0900, 0x0902, BidiClass::NSM},
    Range{0x093A, 0x093A, BidiClass::NSM},  Range{0x093C, 0x093C, BidiClass::NSM},
    Range{0x0941, 0x0948, BidiClass::NSM},  Range{0x094D, 0x094D, BidiClass::NSM},
    Range{0x0951, 0x0957, BidiClass::NSM},  Range{0x0962, 0x0963, BidiClass::NSM},
    Range{0x1AB0, 0x1AFF, BidiClass::NSM},  Range{0x1DC0, 0x1DFF, BidiClass::NSM},
    Range{0x2000, 0x200A, BidiClass::WS},   Range{0x200B, 0x200D, BidiClass::ON},
    Range{0x200E, 0x200E, BidiClass::L},    Range{0x200F, 0x200F, BidiClass::R},
    Range{0x2010, 0x2027, BidiClass::ON},   Range{0x2028, 0x2029, BidiClass::WS},
    Range{0x202F, 0x202F, BidiClass::CS},   Range{0x2030, 0x205E, BidiClass::ON},
    Range{0x20D0, 0x20FF, BidiClass::NSM},  Range{0x2100, 0x2BFF, BidiClass::ON},
    Range{0x3000, 0x3000, BidiClass::WS},   Range{0x3001, 0x3003, BidiClass::ON},
    Range{0xFB1D, 0xFB1D, BidiClass::R},    Range{0xFB1E, 0xFB1E, BidiClass::NSM},
    Range{0xFB1F, 0xFB4F, BidiClass::R},    Range{0xFB50, 0xFDFF, BidiClass::AL},
    Range{0xFE00, 0xFE0F, BidiClass::NSM},  Range{0xFE20, 0xFE2F, BidiClass::NSM},
    Range{0xFE70, 0xFEFE, BidiClass::AL},   Range{0xFF01, 0xFF0F, BidiClass::ON},
    Range{0x1F000, 0x1FAFF, BidiClass::ON}, Range{0xE0100, 0xE01EF, BidiClass::NSM},
};

struct Span {
    char32_t first, last;
};

// Marks and joiners that belong with the character before them.
constexpr std::array kAttaching = {
    Span{0x0300, 0x036F}, Span{0x0483, 0x0489},   Span{0x0591, 0x05BD},   Span{0x05BF, 0x05C7},
    Span{0x0610, 0x061A}, Span{0x064B, 0x065F},   Span{0x0670, 0x0670},   Span{0x06D6, 0x06ED},
    Span{0x08D3, 0x08FF}, Span{0x0900, 0x0903},   Span{0x093A, 0x094F},   Span{0x0951, 0x0957},
    Span{0x0962, 0x0963}, Span{0x1AB0, 0x1AFF},   Span{0x1DC0, 0x1DFF},   Span{0x200C, 0x200D},
    Span{0x20D0, 0x20FF}, Span{0x302A, 0x302F},   Span{0x3099, 0x309A},   Span{0xFE00, 0xFE0F},
    Span{0xFE20, 0xFE2F}, Span{0x1F3FB, 0x1F3FF}, Span{0xE0020, 0xE007F}, Span{0xE0100, 0xE01EF},
};

// U+3000 to U+303F is left out, so the ideographic space, comma and full stop do not count as
// break points here. Emoji from U+1F300 on do.
constexpr std::array kBreakAround = {
    Span{0x1100, 0x11FF},   Span{0x2E80, 0x2FFF},   Span{0x3040, 0x30FF}, Span{0x3130, 0x318F},
    Span{0x3190, 0x9FFF},   Span{0xAC00, 0xD7AF},   Span{0xF900, 0xFAFF}, Span{0xFF00, 0xFFEF},
    Span{0x1F300, 0x1FAFF}, Span{0x20000, 0x3FFFF},
};

// Works on a table of any length. Order does not matter here, as the answer is only whether some
// span holds c.
template <class Table>
bool In(const Table& table, char32_t c) {
    for (const Span& s : table) {
        if (c >= s.first && c <= s.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Letters such as A to Z are in no range and fall through to L. The skin-tone test must run before
// the search, which would otherwise return ON from the emoji range.
BidiClass ClassOf(char32_t c) {
    // Skin-tone modifiers sit inside the wider emoji block.
    if (c >= 0x1F3FB && c <= 0x1F3FF) {
        return BidiClass::NSM;
    }
    for (const Range& r : kBidi) {
        if (c >= r.first && c <= r.last) {
            return r.kind;
        }
    }
    return BidiClass::L;
}

// Not the same set as class NSM: U+200D attaches but is classed ON, and U+0903 attaches but falls
// through to L. A change to one table may need a matching look at the other.
bool Attaches(char32_t c) {
    return In(kAttaching, c);
}

// Some characters are in both span tables, such as U+3099 and the skin tones, so true here does
// not mean that the character stands apart from the one before it.
bool BreaksAround(char32_t c) {
    return In(kBreakAround, c);
}

// Each pass adds one character and moves on by at least one byte, so out never holds more entries
// than in has bytes. Earlier contents of out are dropped.
void DecodeUtf8(std::string_view in, std::vector<char32_t>& out, int* bad) {
    out.clear();
    int badCount = 0;
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        // The lead byte tells how many bytes follow. A continuation byte in lead position (0x80 to
        // 0xBF) gives -1, as do 0xF8 and above.
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // Keeps the lead byte's payload bits. For E2 82 AC that is 2, and the loop below makes it
        // 0x82 and then 0x20AC. With extra at -1 the value is not used.
        char32_t c = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        // The last byte needed must lie inside the text, so a sequence cut off at the end is
        // refused before the loop reads past it.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < in.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
            if ((cb >> 6) != 0x2) {
                ok = false;
            } else {
                c = (c << 6) | (cb & 0x3F);
            }
        }
        // Overlong forms, surrogates and values past Unicode are refused like any bad byte.
        constexpr char32_t kMinOf[4] = {0, 0x80, 0x800, 0x10000};
        // ok is tested first because extra may be -1, which must not index kMinOf. C0 80 decodes
        // to 0, below the two-byte minimum of 0x80, and is refused.
        if (ok && (c < kMinOf[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) {
            ok = false;
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++badCount;
            // Skips only the lead byte, so good text right after it survives: E2 41 gives U+FFFD
            // and then A. A cut-off E2 82 gives two U+FFFD and counts as two.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    if (bad) {
        *bad = badCount;
    }
}

// Adds to the end of out without clearing it. The limits match the minimums in DecodeUtf8, so the
// shortest form is written: U+20AC becomes E2 82 AC, and U+1F600 becomes F0 9F 98 80. c is not
// checked, so surrogates and values above 0x10FFFF must be kept out by the caller.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace engine::text
