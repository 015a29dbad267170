// The move history: newest first, and bounded: past its capacity the oldest moves go.
#include <gtest/gtest.h>

#include "core/board/move_history.h"

namespace {

TEST(MoveHistoryTest, KeepsTheNewestMovesWhenFull) {
    MoveHistory h;
    EXPECT_FALSE(h.Pop().has_value());
    const int total = static_cast<int>(MoveHistory::kCapacity) + 10;
    for (int i = 1; i <= total; ++i) {
        h.Push({i, false, {}, 0, 0});
    }
    EXPECT_EQ(h.Depth(), MoveHistory::kCapacity);
    for (int i = total; i > total - static_cast<int>(MoveHistory::kCapacity); --i) {
        const std::optional<GroupPlace> p = h.Pop();
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->group, i) << "newest first";
    }
    EXPECT_FALSE(h.Pop().has_value()) << "the oldest were forgotten";
}

}  // namespace
