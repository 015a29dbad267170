// What the text layout needs to know of a character: its direction class for the bidi
// splitter, whether a line may break beside it, and whether it joins the character before it
// (marks and joiners stay in their base's font and cluster).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// The direction classes the splitter resolves; separators and the rest count as neutral.
enum class BidiClass : unsigned char {
    L,    // left-to-right letter
    R,    // right-to-left letter (Hebrew)
    AL,   // Arabic letter
    EN,   // European digit
    AN,   // Arabic-Indic digit
    CS,   // a separator inside a number (comma, full stop, colon, slash)
    NSM,  // combining mark: takes the class of what it marks
    WS,   // white space
    ON,   // other neutral
};

BidiClass ClassOf(char32_t c);

// Joins the character before it: combining marks, joiners, variation selectors and emoji
// modifiers.
bool Attaches(char32_t c);

// Ideographs, kana and Hangul: a line may break before and after each.
bool BreaksAround(char32_t c);

// The characters of UTF-8 text; a malformed byte becomes U+FFFD (and counts in `bad`).
void DecodeUtf8(std::string_view in, std::vector<char32_t>& out, int* bad = nullptr);
void AppendUtf8(char32_t c, std::string& out);

}  // namespace engine::text
