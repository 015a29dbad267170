// The weak-type, neutral and implicit rules of the bidi algorithm on a single paragraph.
#include "engine/text/bidi_runs.h"

#include <algorithm>

#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

bool Strong(BidiClass c) {
    return c == BidiClass::L || c == BidiClass::R || c == BidiClass::AL;
}

// The paired brackets UI text uses, opening then closing.
constexpr char32_t kBrackets[][2] = {
    {U'(', U')'},           {U'[', U']'},           {U'{', U'}'},           {U'\uFF08', U'\uFF09'},
    {U'\uFF3B', U'\uFF3D'}, {U'\uFF5B', U'\uFF5D'}, {U'\u3008', U'\u3009'}, {U'\u300A', U'\u300B'},
    {U'\u300C', U'\u300D'}, {U'\u300E', U'\u300F'}, {U'\u3010', U'\u3011'}, {U'\u3014', U'\u3015'},
};

// The pair's index, plus one for an opening bracket; 0: not a bracket.
int BracketOf(char32_t c, bool& opening) {
    for (size_t i = 0; i < std::size(kBrackets); ++i) {
        if (c == kBrackets[i][0] || c == kBrackets[i][1]) {
            opening = c == kBrackets[i][0];
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A bracket pair takes the direction of what it encloses, so "(zlib)" in an Arabic line keeps
// both its brackets with the Latin word: the paragraph's direction when the pair holds a
// letter of it, else the other one when the text before the pair has it too.
void ResolveBracketPairs(std::span<const char32_t> text, BidiClass sos, std::vector<BidiClass>& t) {
    constexpr size_t kDepth = 63;  // deeper nesting is left to the neutral rule
    struct Open {
        int bracket;
        size_t at;
    };
    std::vector<Open> stack;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < text.size(); ++i) {
        bool opening = false;
        const int bracket = t[i] == BidiClass::ON ? BracketOf(text[i], opening) : 0;
        if (bracket == 0) {
            continue;
        }
        if (opening) {
            if (stack.size() == kDepth) {
                break;
            }
            stack.push_back({bracket, i});
            continue;
        }
        for (size_t k = stack.size(); k-- > 0;) {
            if (stack[k].bracket == bracket) {
                pairs.emplace_back(stack[k].at, i);
                stack.resize(k);
                break;
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    const auto strongOf = [](BidiClass c) {
        return c == BidiClass::L                                               ? BidiClass::L
               : c == BidiClass::R || c == BidiClass::EN || c == BidiClass::AN ? BidiClass::R
                                                                               : BidiClass::ON;
    };
    for (const auto& [open, close] : pairs) {
        bool same = false, other = false;
        for (size_t i = open + 1; i < close; ++i) {
            const BidiClass d = strongOf(t[i]);
            same = same || d == sos;
            other = other || (d != BidiClass::ON && d != sos);
        }
        if (!same && !other) {
            continue;
        }
        BidiClass before = sos;  // only asked when the pair holds the other direction alone
        for (size_t i = open; !same && i-- > 0;) {
            if (const BidiClass d = strongOf(t[i]); d != BidiClass::ON) {
                before = d;
                break;
            }
        }
        const BidiClass resolved = same ? sos : before;
        t[open] = resolved;
        t[close] = resolved;
    }
}

}  // namespace

bool ParagraphRightToLeft(std::span<const char32_t> text, bool languageRtl) {
    bool other = false;
    for (const char32_t c : text) {
        const BidiClass k = ClassOf(c);
        if (!Strong(k)) {
            continue;
        }
        if ((k != BidiClass::L) == languageRtl) {
            return languageRtl;  // a letter of the language's direction
        }
        other = true;
    }
    return other ? !languageRtl : languageRtl;
}

void ResolveLevels(std::span<const char32_t> text, bool rtlBase, std::vector<uint8_t>& levels) {
    const size_t n = text.size();
    const BidiClass sos = rtlBase ? BidiClass::R : BidiClass::L;
    std::vector<BidiClass> t(n);
    for (size_t i = 0; i < n; ++i) {
        t[i] = ClassOf(text[i]);
    }
    // A mark takes the class of what it marks.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == BidiClass::NSM) {
            t[i] = i == 0 ? sos : t[i - 1];
        }
    }
    // Digits after an Arabic letter are Arabic digits; Arabic letters are then plain R.
    BidiClass lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        if (Strong(t[i])) {
            lastStrong = t[i];
        } else if (t[i] == BidiClass::EN && lastStrong == BidiClass::AL) {
            t[i] = BidiClass::AN;
        }
    }
    for (BidiClass& c : t) {
        if (c == BidiClass::AL) {
            c = BidiClass::R;
        }
    }
    // A separator between two numbers of one kind belongs to the number; others are neutral.
    for (size_t i = 0; i < n; ++i) {
        if (t[i] != BidiClass::CS) {
            continue;
        }
        const bool joins = i > 0 && i + 1 < n && t[i - 1] == t[i + 1] &&
                           (t[i - 1] == BidiClass::EN || t[i - 1] == BidiClass::AN);
        t[i] = joins ? t[i - 1] : BidiClass::ON;
    }
    // European digits in a left-to-right context read as left-to-right letters.
    lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == BidiClass::L || t[i] == BidiClass::R) {
            lastStrong = t[i];
        } else if (t[i] == BidiClass::EN && lastStrong == BidiClass::L) {
            t[i] = BidiClass::L;
        }
    }
    ResolveBracketPairs(text, sos, t);
    // Neutrals between two runs of one direction take it (numbers count as right-to-left);
    // others take the paragraph's.
    const auto direction = [](BidiClass c) {
        return c == BidiClass::L ? BidiClass::L : BidiClass::R;  // EN, AN, R
    };
    const BidiClass base = sos;
    for (size_t i = 0; i < n;) {
        if (t[i] != BidiClass::WS && t[i] != BidiClass::ON) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && (t[end] == BidiClass::WS || t[end] == BidiClass::ON)) {
            ++end;
        }
        const BidiClass before = i == 0 ? sos : direction(t[i - 1]);
        const BidiClass after = end == n ? sos : direction(t[end]);
        const BidiClass resolved = before == after ? before : base;
        std::fill(t.begin() + static_cast<std::ptrdiff_t>(i),
                  t.begin() + static_cast<std::ptrdiff_t>(end), resolved);
        i = end;
    }
    levels.resize(n);
    const uint8_t baseLevel = rtlBase ? 1 : 0;
    for (size_t i = 0; i < n; ++i) {
        uint8_t level = baseLevel;
        if (baseLevel == 0) {
            level = t[i] == BidiClass::R ? 1 : t[i] == BidiClass::L ? 0 : 2;
        } else {
            level = t[i] == BidiClass::R ? 1 : 2;
        }
        levels[i] = level;
    }
}

void VisualOrder(std::span<const uint8_t> itemLevels, std::vector<int>& order) {
    const int n = static_cast<int>(itemLevels.size());
    order.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    if (n == 0) {
        return;
    }
    const uint8_t highest = *std::max_element(itemLevels.begin(), itemLevels.end());
    uint8_t lowestOdd = 255;
    for (uint8_t l : itemLevels) {
        if (l % 2 == 1) {
            lowestOdd = std::min(lowestOdd, l);
        }
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (int i = 0; i < n;) {
            if (itemLevels[static_cast<size_t>(order[static_cast<size_t>(i)])] < level) {
                ++i;
                continue;
            }
            int end = i;
            while (end < n &&
                   itemLevels[static_cast<size_t>(order[static_cast<size_t>(end)])] >= level) {
                ++end;
            }
            std::reverse(order.begin() + i, order.begin() + end);
            i = end;
        }
    }
}

}  // namespace engine::text
