// Natural string order; see string_as_numeric_comparer.h for the rules and the character tables.
#include "util/string_as_numeric_comparer.h"

#include <cstdint>

namespace Tamsel {

namespace {

// Both ends are inclusive; a lone character has lo equal to hi.
struct Range {
    char16_t lo;
    char16_t hi;
};

// First code units of the BMP blocks of ten decimal digits (category Nd).
constexpr char16_t kDigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                    0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
                                    0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                                    0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                                    0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// Letter ranges (approximate categories Lu, Ll, Lt, Lm, Lo), sorted.
constexpr Range kLetters[] = {
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02C1}, {0x02C6, 0x02D1}, {0x02E0, 0x02E4},
    {0x02EC, 0x02EC}, {0x02EE, 0x02EE}, {0x0370, 0x0374}, {0x0376, 0x0377}, {0x037A, 0x037D},
    {0x037F, 0x037F}, {0x0386, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03F5}, {0x03F7, 0x0481}, {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0559, 0x0559},
    {0x0560, 0x0588}, {0x05D0, 0x05EA}, {0x05EF, 0x05F2}, {0x0620, 0x064A}, {0x066E, 0x066F},
    {0x0671, 0x06D3}, {0x1E00, 0x1FBC}, {0x3041, 0x3096}, {0x309D, 0x309F}, {0x30A1, 0x30FA},
    {0x30FC, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF21, 0xFF3A},
    {0xFF41, 0xFF5A}};

// Needs the ranges sorted and disjoint, because the scan gives up at the first range that begins
// above c. For 0x005B it passes 0x0041..0x005A, sees that 0x0061 is larger and returns false.
bool InRanges(char16_t c, const Range* ranges, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (c < ranges[i].lo) {
            return false;
        }
        if (c <= ranges[i].hi) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Decodes one sequence per pass. The reserve is enough for any input: no sequence gives more code
// units than it has bytes, since four bytes give two units and one bad byte gives one.
std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // These defaults stand for bytes that no branch below accepts as a lead: stray
        // continuation bytes, 0xC0, 0xC1 and 0xF5 upwards. Such a byte is consumed alone.
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        // The smallest code point that needs this length; a smaller result means an overlong
        // encoding.
        uint32_t min = 0;
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2, cp = c & 0x1Fu, min = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3, cp = c & 0x0Fu, min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4, cp = c & 0x07u, min = 0x10000;
        }
        if (len > 1) {
            size_t k = 1;
            while (k < len && i + k < s.size() &&
                   (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) {
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
                ++k;
            }
            // Rejects cut-off and overlong sequences, values past U+10FFFF and encoded surrogates.
            // Only the lead byte is skipped, so decoding picks up again at the next byte and a
            // valid character after a broken lead survives. E0 80 80 decodes to 0, below 0x800,
            // and ends as three U+FFFD.
            if (k != len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                cp = 0xFFFD;
                len = 1;
            }
        }
        if (cp >= 0x10000) {
            // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose top bits 0x3D
            // give 0xD83D and whose low ten bits 0x200 give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

int StringAsNumericComparer::Compare(const std::u16string* x, const std::u16string* y) const {
    return StringLogicalComparer::Compare(x, y);
}

int StringAsNumericComparer::Compare(const std::optional<std::u16string>& x,
                                     const std::optional<std::u16string>& y) const {
    return StringLogicalComparer::Compare(x ? &*x : nullptr, y ? &*y : nullptr);
}

// A null pointer leaves its optional empty, so null stays distinct from an empty string and sorts
// before it.
int StringAsNumericComparer::CompareUtf8(const std::string* x, const std::string* y) const {
    std::optional<std::u16string> a;
    std::optional<std::u16string> b;
    if (x != nullptr) {
        a = Utf8ToUtf16(*x);
    }
    if (y != nullptr) {
        b = Utf8ToUtf16(*y);
    }
    return Compare(a, b);
}

int StringAsNumericComparer::CompareUtf8(std::string_view x, std::string_view y) const {
    const std::u16string a = Utf8ToUtf16(x);
    const std::u16string b = Utf8ToUtf16(y);
    return StringLogicalComparer::Compare(&a, &b);
}

// Strings that compare as 0, such as "a" and "A", are equivalent here, so an ordered set with this
// comparer keeps just one of them.
bool StringAsNumericComparer::operator()(const std::u16string& a, const std::u16string& b) const {
    return StringLogicalComparer::Compare(&a, &b) < 0;
}

// Relies on kDigitZeros being in ascending order: the first block that starts above c ends the
// search.
bool StringAsNumericComparer::StringLogicalComparer::IsDigit(char16_t c) {
    for (char16_t zero : kDigitZeros) {
        if (c < zero) {
            return false;
        }
        if (c <= zero + 9) {
            return true;
        }
    }
    return false;
}

bool StringAsNumericComparer::StringLogicalComparer::IsLetter(char16_t c) {
    return InRanges(c, kLetters, sizeof(kLetters) / sizeof(kLetters[0]));
}

// Maps one code unit to one code unit, so lengths never change. The holes at 0x00D7 (the
// multiplication sign) and 0x03A2 (unassigned) lie inside the shifted ranges but are no capitals.
char16_t StringAsNumericComparer::StringLogicalComparer::ToLower(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) ||
        (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) || (c >= 0x0410 && c <= 0x042F)) {
        return static_cast<char16_t>(c + 0x20);
    }
    if (c >= 0x0400 && c <= 0x040F) {
        return static_cast<char16_t>(c + 0x50);
    }
    // The small form of this letter lies back in Latin-1, so the pair rule below cannot reach it.
    if (c == 0x0178) {
        return 0x00FF;
    }
    if (c == 0x0130) {
        return u'i';  // as the invariant lower-casing of .NET
    }
    // Latin Extended-A: pairs upper/lower on even/odd, except 0x0139 ... 0x0148 and
    // 0x0179 ... 0x017E (odd/even) and the lone 0x0131, 0x0138, 0x0149, 0x017F.
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) ||
        (c >= 0x014A && c <= 0x0177)) {
        // 0x0100 becomes 0x0101, while 0x0101 is already lower case and stays.
        return (c % 2 == 0) ? static_cast<char16_t>(c + 1) : c;
    }
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
        return (c % 2 == 1) ? static_cast<char16_t>(c + 1) : c;
    }
    return c;
}

// None sorts before empty and empty before the rest. These early returns also guarantee that both
// strings have a first character for the tests and the loop below.
int StringAsNumericComparer::StringLogicalComparer::Compare(const std::u16string* s1,
                                                            const std::u16string* s2) {
    if (s1 == nullptr && s2 == nullptr) {
        return 0;
    }
    if (s1 == nullptr) {
        return -1;
    }
    if (s2 == nullptr) {
        return 1;
    }
    if (s1->empty() && s2->empty()) {
        return 0;
    }
    if (s1->empty()) {
        return -1;
    }
    if (s2->empty()) {
        return 1;
    }
    const std::u16string& a = *s1;
    const std::u16string& b = *s2;
    // Looks at the first characters only: a string that starts with a symbol goes before one that
    // starts with a letter or digit. The loop orders digits and symbols the other way round, so
    // "_a" comes before "1a", yet "a1" comes before "a_".
    const bool sp1 = IsLetter(a[0]) || IsDigit(a[0]);
    const bool sp2 = IsLetter(b[0]) || IsDigit(b[0]);
    if (sp1 && !sp2) {
        return 1;
    }
    if (!sp1 && sp2) {
        return -1;
    }
    size_t i1 = 0;
    size_t i2 = 0;
    // Both indices are in bounds at the top of each pass; the size checks at the bottom keep it
    // so.
    while (true) {
        const bool d1 = IsDigit(a[i1]);
        const bool d2 = IsDigit(b[i2]);
        if (d1 && d2) {
            // Takes both whole digit runs and leaves the indices on their last digits, so the
            // shared increments below step just past them.
            const int r = CompareNum(a, i1, b, i2);
            if (r != 0) {
                return r;
            }
        } else if (d1) {
            // Past the first character, a digit goes before a letter or a symbol.
            return -1;
        } else if (d2) {
            return 1;
        } else {
            const bool l1 = IsLetter(a[i1]);
            const bool l2 = IsLetter(b[i2]);
            if (l1 && l2) {
                const int r = static_cast<int>(ToLower(a[i1])) - static_cast<int>(ToLower(b[i2]));
                if (r != 0) {
                    return r;
                }
            } else if (!l1 && !l2) {
                const int r = static_cast<int>(a[i1]) - static_cast<int>(b[i2]);
                if (r != 0) {
                    return r;
                }
            } else if (l2) {
                // Here a has a symbol and b a letter: the symbol goes first.
                return -1;
            } else {
                return 1;
            }
        }
        ++i1;
        ++i2;
        // One string ran out with no difference found, so the shorter one goes first.
        if (i1 >= a.size()) {
            return i2 < b.size() ? -1 : 0;
        }
        if (i2 >= b.size()) {
            return 1;
        }
    }
}

// Compares by value without converting to a number, so runs of any length cannot overflow. The run
// with more digits after its leading zeros is larger; at equal length the first differing digit
// decides, and then the number of leading zeros. Both indices must point at a digit on entry, or
// the end - 1 below would fall before the run.
int StringAsNumericComparer::StringLogicalComparer::CompareNum(const std::u16string& s1, size_t& i1,
                                                               const std::u16string& s2,
                                                               size_t& i2) {
    size_t end1 = i1, nzStart1 = i1, end2 = i2, nzStart2 = i2;
    ScanNumEnd(s1, i1, end1, nzStart1);
    ScanNumEnd(s2, i2, end2, nzStart2);
    const size_t start1 = i1;
    const size_t start2 = i2;
    // Moved before the first return, since the caller goes on from here when the result is 0.
    i1 = end1 - 1;
    i2 = end2 - 1;
    // A run of zeros alone has length 0 here, so "0" and "00" pass as equal in value and reach the
    // tie-break.
    const size_t nzLength1 = end1 - nzStart1;
    const size_t nzLength2 = end2 - nzStart2;
    if (nzLength1 < nzLength2) {
        return -1;
    }
    if (nzLength1 > nzLength2) {
        return 1;
    }
    for (size_t j1 = nzStart1, j2 = nzStart2; j1 < end1; ++j1, ++j2) {
        const int r = static_cast<int>(s1[j1]) - static_cast<int>(s2[j2]);
        if (r != 0) {
            return r;
        }
    }
    const size_t length1 = end1 - start1;
    const size_t length2 = end2 - start2;
    if (length1 == length2) {
        return 0;
    }
    // More leading zeros go first: "007" against "7" has equal values and lengths 3 and 1, which
    // gives -1.
    return length1 > length2 ? -1 : 1;
}

// Sets end one past the digit run and nzStart at its first digit that is not a leading zero, or at
// end if there is none. Only the ASCII zero is skipped; zeros of other scripts count as
// significant digits.
void StringAsNumericComparer::StringLogicalComparer::ScanNumEnd(const std::u16string& s,
                                                                size_t start, size_t& end,
                                                                size_t& nzStart) {
    nzStart = start;
    end = start;
    // Cleared at the first other digit so that later zeros stay part of the value: for "0070"
    // nzStart moves by 2 and end by 4.
    bool countZeros = true;
    while (end < s.size() && IsDigit(s[end])) {
        if (countZeros) {
            if (s[end] == u'0') {
                ++nzStart;
            } else {
                countZeros = false;
            }
        }
        ++end;
    }
}

}  // namespace Tamsel
