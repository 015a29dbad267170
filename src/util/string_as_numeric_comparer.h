// Tamsel::StringAsNumericComparer — natural ("file name") order of strings: runs of
// digits compare by numeric value (2 before 10; 007, 07, 7 for equal values), letters compare
// without case, other characters by UTF-16 code unit, and a result is the code-unit difference
// on purpose (values other than -1, 0, 1 occur). Comparison is over UTF-16 code
// units; a none string is a null pointer / nullopt. Stateless.
//
// Character classes are table approximations of the Unicode categories on single code units:
// decimal digits are every BMP Nd block (ASCII, Arabic-Indic, Devanagari, ..., full-width);
// letters are ASCII, Latin-1, Latin Extended-A/B, IPA, Greek, Cyrillic, Armenian, Hebrew,
// Arabic letters, kana, CJK ideographs and Hangul syllables; lower-casing covers ASCII,
// Latin-1, Latin Extended-A, basic Greek and basic Cyrillic.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel {

// UTF-8 to UTF-16; an invalid byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

class StringAsNumericComparer {
public:
    // StringLogicalComparer.Compare(x, y); nullptr is the none string.
    int Compare(const std::u16string* x, const std::u16string* y) const;
    int Compare(const std::optional<std::u16string>& x,
                const std::optional<std::u16string>& y) const;
    // Convenience: both strings converted from UTF-8 first (nullptr is none).
    int CompareUtf8(const std::string* x, const std::string* y) const;
    int CompareUtf8(std::string_view x, std::string_view y) const;
    // A strict weak "less" for std::sort and ordered containers.
    bool operator()(const std::u16string& a, const std::u16string& b) const;

    class StringLogicalComparer {
    public:
        static int Compare(const std::u16string* s1, const std::u16string* s2);

        // The character tests used by Compare (exposed for tests and callers sharing them).
        static bool IsDigit(char16_t c);
        static bool IsLetter(char16_t c);
        static char16_t ToLower(char16_t c);

    private:
        static int CompareNum(const std::u16string& s1, size_t& i1, const std::u16string& s2,
                              size_t& i2);
        static void ScanNumEnd(const std::u16string& s, size_t start, size_t& end, size_t& nzStart);
    };
};

}  // namespace Tamsel
