// Level navigation: every step bounded before it adds, so a damaged count or selection cannot
// overflow.
#include "core/level/level_navigation.h"

#include <algorithm>
#include <limits>

namespace level_navigation {

int32_t FirstUnsolvedLevel(int32_t saved) {
    if (saved == std::numeric_limits<int32_t>::max()) {
        return saved;
    }
    return std::max(saved, 0) + 1;
}

int32_t HighestOpenLevel(int32_t count, int32_t saved) {
    return std::max(0, std::min(count, FirstUnsolvedLevel(saved)));
}

int32_t NextLevel(const ChapterPlace& at) {
    if (at.selected >= at.count) {
        return kChapterEnd;
    }
    const int32_t next = std::max(at.selected, 0) + 1;
    return next > HighestOpenLevel(at.count, at.saved) ? 1 : next;
}

int32_t PrevLevel(const ChapterPlace& at) {
    const int32_t highest = HighestOpenLevel(at.count, at.saved);
    // A selection past the open levels (a damaged store) steps back onto them.
    return at.selected >= 2 ? std::min(at.selected - 1, highest) : highest;
}

int32_t ClampToChapter(int32_t level, int32_t count) {
    return std::clamp(level, 1, std::max(1, count));
}

}  // namespace level_navigation
