// The font chain draws every character the game can show: the shipped languages' tables and
// alphabets, text a catalogue may carry in those scripts, and the emoji blocks.
#include <gtest/gtest.h>
#include <hb.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/font_chain.h"
#include "engine/text/unicode_class.h"

namespace {

using engine::text::FontChain;

struct Block {
    const char* name;
    char32_t first, last;
};

// Whole blocks (their assigned characters) each shipped language's text draws from, and the
// emoji blocks.
const Block kBlocks[] = {
    {"BasicLatin", 0x0020, 0x007E},
    {"Latin1", 0x00A0, 0x00FF},
    {"LatinExtendedA", 0x0100, 0x017F},
    {"Cyrillic", 0x0400, 0x045F},
    {"GeneralPunctuation", 0x2010, 0x2027},
    {"Arabic", 0x0621, 0x0652},
    {"ArabicDigits", 0x0660, 0x066D},
    {"ArabicPresentationB", 0xFE70, 0xFEFC},
    {"Devanagari", 0x0900, 0x097F},
    {"CjkPunctuation", 0x3000, 0x303F},
    {"Hiragana", 0x3041, 0x3096},
    {"Katakana", 0x30A1, 0x30FF},
    {"CjkUnifiedIdeographs", 0x4E00, 0x9FA5},
    {"HangulSyllables", 0xAC00, 0xD7A3},
    {"HangulJamo", 0x3131, 0x318E},
    {"Fullwidth", 0xFF01, 0xFF5E},
    {"MiscSymbolsAndDingbats", 0x2600, 0x27BF},
    {"Emoji", 0x1F300, 0x1FAFF},
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << b.name;
}

// Symbols Unicode 15 added to the geometric and alchemical blocks, which no font of the
// distribution has yet.
bool NoFontHasYet(char32_t c) {
    return (c >= 0x1F774 && c <= 0x1F776) || (c >= 0x1F77B && c <= 0x1F77F) || c == 0x1F7D9;
}

bool Assigned(char32_t c) {
    const hb_unicode_general_category_t k =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return k != HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED &&
           k != HB_UNICODE_GENERAL_CATEGORY_CONTROL && k != HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

std::string Hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// The characters nothing in the chain has, at most a few listed.
std::string Missing(FontChain& fonts, const std::vector<char32_t>& chars, bool bold) {
    std::string missing;
    int count = 0;
    for (char32_t c : chars) {
        if (c < 0x20 || !Assigned(c) || engine::text::Attaches(c) || NoFontHasYet(c)) {
            continue;  // controls, and marks drawn with their base
        }
        const int face = fonts.FaceFor(c, bold);
        if (face < 0 || !fonts.Covers(face, c)) {
            if (++count <= 12) {
                missing += " " + Hex(c);
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " missing:" + missing;
}

class BlockCoverage : public testing::TestWithParam<Block> {};

TEST_P(BlockCoverage, EveryAssignedCharacterHasAFace) {
    FontChain fonts;
    std::vector<char32_t> chars;
    for (char32_t c = GetParam().first; c <= GetParam().last; ++c) {
        chars.push_back(c);
    }
    EXPECT_EQ(Missing(fonts, chars, false), "");
    EXPECT_EQ(Missing(fonts, chars, true), "");
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockCoverage, testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableCoverage, EveryStringOfEveryShippedTableHasItsFaces) {
    const std::filesystem::path dir = std::filesystem::path(QUILLORY_CONTENT_DIR) / "Localization";
    FontChain fonts;
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++tables;
        std::ifstream in(entry.path());
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(table.is_discarded()) << entry.path();
        std::vector<char32_t> chars, all;
        const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& v) {
            if (v.is_string()) {
                engine::text::DecodeUtf8(v.get<std::string>(), chars);
                all.insert(all.end(), chars.begin(), chars.end());
            } else if (v.is_structured()) {
                for (const auto& item : v) {
                    collect(item);
                }
            }
        };
        collect(table);
        EXPECT_EQ(Missing(fonts, all, false), "") << entry.path();
        EXPECT_EQ(Missing(fonts, all, true), "") << entry.path();
    }
    EXPECT_GT(tables, 0);
}

}  // namespace
