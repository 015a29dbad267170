// Slot kinds and their kind classes, and the name tables of the level enums.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/level/game_type.h"
#include "core/level/level_type.h"
#include "core/level/slot_point_type.h"
#include "core/level/slot_type.h"

namespace {

// Checks the slot kinds against a hand-written table: a row pairs a raw number with the answer
// expected from each kind predicate. One test casts the numbers to SlotType and compares the
// answers, so undefined values take the same path as named ones. Another walks kSlotTypeNames and
// fails for a named value that has no row, so a new kind needs a row here as well. The remaining
// tests pin compile-time use, the text forms and the numbers behind the enums.
struct KindRow {
    int32_t value;
    // Rows are filled by position, so this order must match the columns: the row for 10 reads
    // point and begin true, end false and, last, fixed true. The fixed column is the answer
    // expected of IsStatic.
    bool point, begin, end, background, obstacle, bridge, river, fixed;
};

// Straight from the kind table; undefined values are plain movable kinds.
constexpr KindRow kRows[] = {
    // value  point  begin  end    backg  obst   bridge river  fixed
    {0, false, false, false, false, false, false, false, false},
    {10, true, true, false, false, false, false, false, true},
    {11, true, true, false, false, false, false, false, true},
    {12, true, false, true, false, false, false, false, true},
    {13, true, false, false, false, false, false, false, true},
    {14, true, false, true, false, false, false, false, true},
    {15, true, true, true, false, false, false, false, true},
    {20, false, false, false, false, false, false, false, false},
    {21, false, false, false, false, false, false, false, false},
    {22, false, false, false, false, false, false, false, false},
    {23, false, false, false, false, false, false, false, false},
    {30, false, false, false, false, false, true, false, false},
    {31, false, false, false, false, false, true, false, false},
    {40, false, false, false, true, false, false, true, true},
    {41, false, false, false, true, true, false, false, true},
    {42, false, false, false, true, true, false, false, true},
    {45, false, false, false, true, true, false, false, true},
    {50, false, false, false, true, false, false, false, true},
    {51, false, false, false, true, false, false, false, true},
    {43, false, false, false, false, false, false, false, false},
    {44, false, false, false, false, false, false, false, false},
    {46, false, false, false, false, false, false, false, false},
    {47, false, false, false, false, false, false, false, false},
    {48, false, false, false, false, false, false, false, false},
    {49, false, false, false, false, false, false, false, false},
    // Past the ends of the kinds' look-up.
    {-1, false, false, false, false, false, false, false, false},
    {63, false, false, false, false, false, false, false, false},
    {64, false, false, false, false, false, false, false, false},
    {1000, false, false, false, false, false, false, false, false},
    {INT32_MIN, false, false, false, false, false, false, false, false},
};

TEST(SlotTypeTest, KindClassesFollowTheTable) {
    for (const KindRow& row : kRows) {
        const auto t = static_cast<SlotType>(row.value);
        // The expectations below don't name the row themselves; the trace adds its value to each
        // failure in this pass.
        SCOPED_TRACE("value " + std::to_string(row.value));
        EXPECT_EQ(IsPoint(t), row.point);
        EXPECT_EQ(IsBegin(t), row.begin);
        EXPECT_EQ(IsEnd(t), row.end);
        EXPECT_EQ(IsBackground(t), row.background);
        EXPECT_EQ(IsObstacle(t), row.obstacle);
        EXPECT_EQ(IsBridge(t), row.bridge);
        EXPECT_EQ(IsRiver(t), row.river);
        EXPECT_EQ(IsStatic(t), row.fixed);
        // Movable has no column because it must be the exact opposite of static: 43 is not fixed,
        // so it has to count as movable.
        EXPECT_EQ(IsMovable(t), !row.fixed);
        // The colour answer comes from the range 20 to 23, both ends included, so 30 must give
        // false.
        EXPECT_EQ(IsColor(t), row.value >= 20 && row.value <= 23);
    }
}

// The check runs one way only: a named value needs a row, while a row such as 43 needs no name.
TEST(SlotTypeTest, EveryNamedValueIsInTheKindTable) {
    std::set<int32_t> rows;
    for (const KindRow& row : kRows) {
        rows.insert(row.value);
    }
    for (const auto& entry : kSlotTypeNames) {
        EXPECT_TRUE(rows.count(ToInt(entry.value))) << entry.name;
    }
}

TEST(SlotTypeTest, KindClassesAreConstexpr) {
    // A wrong answer here stops the build instead of failing at run time, and so does a predicate
    // that can no longer be evaluated at compile time.
    static_assert(IsStatic(SlotType::BEGIN) && IsMovable(SlotType::SLOT_BRIDGE_H));
    static_assert(!IsBackground(static_cast<SlotType>(43)));
    static_assert(NameOf(SlotType::SLOT_YELLOW) == "SLOT_YELLOW");
}

TEST(SlotTypeTest, NamesRoundTrip) {
    EXPECT_EQ(ToString(SlotType::BEGIN), "BEGIN");
    EXPECT_EQ(ToString(SlotType::SLOT_DECO_TREE_2), "SLOT_DECO_TREE_2");
    // A value without a name is written as its decimal digits, which the parser accepts again
    // below, so 43 survives the trip through text. NameOf gives an empty name for it instead.
    EXPECT_EQ(ToString(static_cast<SlotType>(43)), "43");
    EXPECT_EQ(ToString(static_cast<SlotType>(-7)), "-7");
    EXPECT_TRUE(NameOf(static_cast<SlotType>(43)).empty());
    for (const auto& entry : kSlotTypeNames) {
        EXPECT_EQ(ParseSlotType(entry.name), entry.value) << entry.name;
        EXPECT_EQ(ParseSlotType(ToString(entry.value)), entry.value);
    }
    EXPECT_EQ(ParseSlotType("43"), static_cast<SlotType>(43));
    EXPECT_EQ(ParseSlotType("begin"), std::nullopt);  // names are case-sensitive
    EXPECT_EQ(ParseSlotType(""), std::nullopt);
    // The whole text has to be a number: the leading 12 is not enough, although 12 is itself a
    // kind.
    EXPECT_EQ(ParseSlotType("12x"), std::nullopt);
}

TEST(SlotTypeTest, NamesAndNumbersOfTheSmallEnums) {
    // The numbers are spelled out, so inserting or reordering enumerators fails here if it shifts
    // one of them.
    EXPECT_EQ(ToInt(SlotType::SLOT_SPIKE_EMPTY), 45);
    EXPECT_EQ(static_cast<int32_t>(GameType::Bridge), 0);
    EXPECT_EQ(static_cast<int32_t>(GameType::Tangram), 1);
    EXPECT_EQ(ToString(GameType::Bridge), "Bridge");
    EXPECT_EQ(ToString(GameType::Tangram), "Tangram");
    EXPECT_EQ(ParseGameType("Tangram"), GameType::Tangram);
    EXPECT_EQ(ToString(static_cast<GameType>(5)), "5");
    EXPECT_EQ(static_cast<int32_t>(SlotPointType::Duet), 2);
    EXPECT_EQ(ToString(SlotPointType::End), "End");
    EXPECT_EQ(ParseSlotPointType("Begin"), SlotPointType::Begin);
    EXPECT_EQ(static_cast<int32_t>(LevelType::Tutorial), 1);
    EXPECT_EQ(ToString(LevelType::Default), "Default");
    EXPECT_EQ(ParseLevelType("Tutorial"), LevelType::Tutorial);
}

}  // namespace
