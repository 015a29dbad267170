// The weak-type, neutral and implicit rules of the bidi algorithm on a single paragraph.
#include "engine/text/bidi_runs.h"

#include <algorithm>

#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

bool Strong(BidiClass c) {
    return c == BidiClass::L || c == BidiClass::R || c == BidiClass::AL;
}

}  // namespace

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
