// The rules a level must keep to be played: values no board can hold are refused before any
// arithmetic is done on them, and boards that would be blank, stuck or under the buttons are
// refused too. A small playable level is broken one way at a time.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/level/level_rules.h"

namespace {

// Start and end on the board, one movable yellow tile of group 1 between them.
LevelData Playable() {
    LevelData level;
    level.sl = {{10, 0, 0, 0}, {12, 0, 1, 0}, {20, 1, 0, 1}};
    return level;
}

struct BreakCase {
    const char* name;
    std::vector<SlotData> extra;  // slots added to the playable level
    const char* fault;            // a part of the message expected
};

TEST(LevelRulesTest, APlayableLevelKeepsEveryRule) {
    EXPECT_EQ(level_rules::Check(Playable()), std::vector<std::string>{});
}

TEST(LevelRulesTest, EachBrokenRuleIsNamed) {
    const std::vector<BreakCase> cases = {
        {"unknown_kind", {{999, 1, 1, 1}}, "unknown kind"},
        {"negative_kind", {{-5, 1, 1, 1}}, "unknown kind"},
        {"x_at_int_max", {{20, 1, INT_MAX, 1}}, "outside the grid"},
        {"x_at_int_min", {{20, 1, INT_MIN, 1}}, "outside the grid"},
        {"y_at_int_max", {{13, 0, 0, INT_MAX}}, "outside the grid"},
        {"x_past_the_last_column", {{13, 0, 50, 0}}, "outside the grid"},
        {"y_below_the_first_row", {{13, 0, 0, -101}}, "outside the grid"},
        {"negative_group", {{20, -1, 1, 1}}, "movable kind with group -1"},
        {"group_at_int_max", {{20, INT_MAX, 1, 1}}, "movable kind with group 2147483647"},
        {"fixed_kind_in_a_group", {{13, 2, 1, 1}}, "fixed kind with group 2"},
        {"group_gap", {{21, 3, 1, 1}}, "group 2 is missing"},
        {"more_groups_than_spawn_points",
         {{21, 2, -1, 1},
          {22, 3, -2, 1},
          {23, 4, 2, 1},
          {21, 5, -1, -1},
          {22, 6, 1, -1},
          {23, 7, 2, -1}},
         "7 groups but only 6 spawn points"},
        {"under_the_buttons", {{50, 0, 0, 9}}, "outside the board band"},
        {"cell_taken", {{21, 1, 0, 0}}, "cell already taken"},
        {"tile_on_a_river", {{40, 0, 0, 0}}, "stands on a river cell"},
        {"group_too_large", {{20, 1, 3, 1}}, "too large for a spawn point"},
    };
    for (const BreakCase& c : cases) {
        LevelData level = Playable();
        level.sl.insert(level.sl.end(), c.extra.begin(), c.extra.end());
        const std::vector<std::string> faults = level_rules::Check(level);
        bool found = false;
        for (const std::string& f : faults) {
            found = found || f.find(c.fault) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.name << ": " << (faults.empty() ? "no fault" : faults.front());
    }
}

TEST(LevelRulesTest, BoardsWithNothingToPlayAreRefused) {
    LevelData fixedOnly;
    fixedOnly.sl = {{10, 0, 0, 0}, {12, 0, 1, 0}};
    EXPECT_EQ(level_rules::Check(fixedOnly),
              std::vector<std::string>{"no movable group: nothing to play"});
    EXPECT_EQ(level_rules::Check(LevelData{}),
              std::vector<std::string>{"no slots: a board needs at least one"});
    LevelData huge = Playable();
    huge.sl.resize(level_rules::kMaxSlots + 1, SlotData{20, 1, 0, 1});
    ASSERT_EQ(level_rules::Check(huge).size(), 1u);
    EXPECT_NE(level_rules::Check(huge)[0].find("slots: more than"), std::string::npos);
}

TEST(LevelRulesTest, BoardRulesWaitForTheSlotRules) {
    // Far-off values would put every tile outside the band too; only the cause is named.
    LevelData level = Playable();
    level.sl.push_back({20, 1, INT_MAX, INT_MIN});
    const std::vector<std::string> faults = level_rules::Check(level);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("outside the grid"), std::string::npos);
}

}  // namespace
