// Tamsel::StringAsNumericComparer: natural order with numbers by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "util/string_as_numeric_comparer.h"

namespace Tamsel {
namespace {

int Cmp(const std::u16string& a, const std::u16string& b) {
    return StringAsNumericComparer::StringLogicalComparer::Compare(&a, &b);
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(StringAsNumericComparerTest, Table) {
    const struct {
        const char16_t* a;
        const char16_t* b;
        int sign;
    } rows[] = {
        {u"a2", u"a10", -1},  // numbers by value
        {u"a10", u"a2", 1},
        {u"file9.txt", u"file10.txt", -1},
        {u"007", u"07", -1},  // equal values: more leading zeros first
        {u"07", u"7", -1},
        {u"7", u"007", 1},
        {u"a7b", u"a7b", 0},
        {u"000", u"0", -1},   // all zeros: significant length 0 for both
        {u"ABC", u"abc", 0},  // letters without case
        {u"Abc", u"abD", -1},
        {u"abc", u"abcd", -1},  // a prefix sorts first, from either side
        {u"abcd", u"abc", 1},
        {u"x1", u"x1a", -1},
        {u"", u"a", -1},  // the empty string first, from either side
        {u"a", u"", 1},
        {u"", u"", 0},
        {u"_a", u"a", -1},  // first char neither letter nor digit sorts first
        {u"a", u"_a", 1},
        {u"-", u"1", -1},
        {u"1", u"a", -1},  // a number before any other character
        {u"a", u"1", 1},
        {u"1", u"_", 1},  // ...but rule 3 (first characters) comes before
        {u"a1", u"a_", -1},
        {u"a_", u"a1", 1},
        {u"a_", u"ab", -1},  // a non-letter before a letter
        {u"ab", u"a_", 1},
        {u"a-", u"a_", -1},  // two non-letters by code unit
        {u"2x", u"10", -1},
        {u"12345678901234567890", u"12345678901234567891", -1},  // longer than any integer
        {u"99999999999999999999", u"100000000000000000000", -1},
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},  // Latin-1 letters lower-cased
        {u"\u0410", u"\u0430", 0},                // Cyrillic
        {u"a\u0663", u"a12", -1},                 // Arabic-Indic three is one digit
    };
    for (const auto& row : rows) {
        const std::u16string a = row.a;
        const std::u16string b = row.b;
        EXPECT_EQ(Sign(Cmp(a, b)), row.sign) << "row " << (&row - rows) << ": got " << Cmp(a, b);
    }
}

TEST(StringAsNumericComparerTest, ResultsAreCodeUnitDifferences) {
    EXPECT_EQ(Cmp(u"a", u"c"), -2);
    EXPECT_EQ(Cmp(u"C", u"a"), 2);    // 'c' - 'a'
    EXPECT_EQ(Cmp(u"a3", u"a1"), 2);  // digit difference of equal-length numbers
    EXPECT_EQ(Cmp(u"!", u"#"), -2);
}

TEST(StringAsNumericComparerTest, NoneStrings) {
    const StringAsNumericComparer cmp;
    const std::u16string a = u"a";
    EXPECT_EQ(cmp.Compare(static_cast<const std::u16string*>(nullptr), nullptr), 0);
    EXPECT_EQ(cmp.Compare(nullptr, &a), -1);
    EXPECT_EQ(cmp.Compare(&a, nullptr), 1);
    EXPECT_EQ(cmp.Compare(std::optional<std::u16string>(), std::optional<std::u16string>()), 0);
    EXPECT_EQ(cmp.Compare(std::optional<std::u16string>(), std::optional<std::u16string>(u"")), -1);
    const std::string x = "x";
    EXPECT_EQ(cmp.CompareUtf8(nullptr, &x), -1);
    EXPECT_EQ(cmp.CompareUtf8(&x, nullptr), 1);
}

TEST(StringAsNumericComparerTest, Utf8Convenience) {
    const StringAsNumericComparer cmp;
    EXPECT_LT(cmp.CompareUtf8("level_2", "level_10"), 0);
    EXPECT_EQ(cmp.CompareUtf8("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), 0);  // Été / éTÉ
    EXPECT_EQ(Utf8ToUtf16("a\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u16string(u"a\u20AC\U0001F600"));
    EXPECT_EQ(Utf8ToUtf16("\xFF"), std::u16string(u"\uFFFD"));
    EXPECT_EQ(Utf8ToUtf16("\xC3"), std::u16string(u"\uFFFD"));  // truncated sequence
}

TEST(StringAsNumericComparerTest, SortsFileNamesNaturally) {
    std::vector<std::u16string> names = {u"level_10.json", u"Level_2.json", u"level_1.json",
                                         u"level_02.json", u"_readme",      u"level_1.json"};
    std::stable_sort(names.begin(), names.end(), StringAsNumericComparer());
    const std::vector<std::u16string> expected = {u"_readme",      u"level_1.json",
                                                  u"level_1.json", u"level_02.json",
                                                  u"Level_2.json", u"level_10.json"};
    EXPECT_EQ(names, expected);
}

TEST(StringAsNumericComparerTest, CharacterTables) {
    using L = StringAsNumericComparer::StringLogicalComparer;
    EXPECT_TRUE(L::IsDigit(u'0'));
    EXPECT_TRUE(L::IsDigit(u'9'));
    EXPECT_FALSE(L::IsDigit(u'a'));
    EXPECT_TRUE(L::IsDigit(u'\uFF15'));   // full-width 5
    EXPECT_FALSE(L::IsDigit(u'\u00B2'));  // superscript two is No, not Nd
    EXPECT_TRUE(L::IsLetter(u'\u00E9'));
    EXPECT_FALSE(L::IsLetter(u'\u00D7'));  // multiplication sign
    EXPECT_TRUE(L::IsLetter(u'\u4E2D'));
    EXPECT_EQ(L::ToLower(u'\u0100'), u'\u0101');
    EXPECT_EQ(L::ToLower(u'\u0139'), u'\u013A');
    EXPECT_EQ(L::ToLower(u'\u0178'), u'\u00FF');
    EXPECT_EQ(L::ToLower(u'\u03A3'), u'\u03C3');
    EXPECT_EQ(L::ToLower(u'\u0401'), u'\u0451');
}

}  // namespace
}  // namespace Tamsel
