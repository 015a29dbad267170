// Reading and writing level files and level lists.
#include <gtest/gtest.h>

#include "core/level/level_data.h"
#include "core/level/level_list.h"

namespace {

// Slot fields are given in the order t, g, x, y. The reader only stores numbers; Type() and
// Coord() turn them into a kind and a cell, so 20 becomes SLOT_YELLOW.
TEST(LevelDataTest, ReadsAGoodFile) {
    std::string error;
    auto data = ParseLevelData(
        R"({"c":2,"t":1,"l":7,"sl":[{"t":10,"g":0,"x":2,"y":3},{"t":20,"g":1,"x":-1,"y":-4}]})",
        &error);
    // The assertion must come before the first use of data, since a failed parse leaves nothing to
    // dereference.
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->c, 2);
    EXPECT_EQ(data->t, 1);
    EXPECT_EQ(data->l, 7);
    ASSERT_EQ(data->sl.size(), 2u);
    EXPECT_EQ(data->sl[0], (SlotData{10, 0, 2, 3}));
    EXPECT_EQ(data->sl[1].Type(), SlotType::SLOT_YELLOW);
    EXPECT_EQ(data->sl[1].Coord(), (GridCoord{-1, -4}));
}

// Each missing key is filled on its own: c falls back to 1, t and l to 0, and a slot's x and y to
// -1, so a slot without a position is not mistaken for one at the origin.
TEST(LevelDataTest, MissingKeysTakeTheDefaults) {
    auto data = ParseLevelData(R"({"sl":[{}, {"t":12}]})", nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->c, 1);
    EXPECT_EQ(data->t, 0);
    EXPECT_EQ(data->l, 0);
    ASSERT_EQ(data->sl.size(), 2u);
    EXPECT_EQ(data->sl[0], (SlotData{0, 0, -1, -1}));
    EXPECT_EQ(data->sl[1], (SlotData{12, 0, -1, -1}));

    // An object without any keys is still a valid level, equal to a default-built one, so success
    // alone does not mean there are slots.
    auto empty = ParseLevelData("{}", nullptr);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, LevelData{});
}

// Parsing checks form, not meaning: kinds 43 and -5 come through unchanged, and refusing a kind is
// left to level_rules::Check. A kind without a name prints as its number.
TEST(LevelDataTest, UnknownKeysAreIgnoredAndUnknownKindsKept) {
    auto data = ParseLevelData(
        R"({"name":"x","sl":[{"t":43,"g":1,"x":0,"y":0,"extra":[1,2]},{"t":-5}],"c":3})", nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->c, 3);
    EXPECT_EQ(data->sl[0].t, 43);
    EXPECT_EQ(data->sl[1].t, -5);
    EXPECT_EQ(ToString(data->sl[0].Type()), "43");
}

// Both ends of the range are still accepted; the next test has the values one step beyond,
// 2147483648 and -2147483649, refused.
TEST(LevelDataTest, Int32LimitsAreAccepted) {
    auto data = ParseLevelData(R"({"l":2147483647,"sl":[{"x":-2147483648}]})", nullptr);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->l, 2147483647);
    EXPECT_EQ(data->sl[0].x, INT32_MIN);
}

// One bad value fails the whole file, even after good slots, and the reason gives the path to it,
// such as "sl"[1]."y". A null is not taken for a missing key, and 1e3 is refused although its
// value is whole.
TEST(LevelDataTest, BrokenFilesAreRejectedWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"c\":1,", "not valid JSON"},
        {"level", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {"42", "not a JSON object"},
        {R"({"c":"1"})", "\"c\": not an integer"},
        {R"({"l":1.5})", "\"l\": not an integer"},
        {R"({"t":true})", "\"t\": not an integer"},
        {R"({"t":null})", "\"t\": not an integer"},
        {R"({"l":2147483648})", "\"l\": out of int32 range"},
        {R"({"l":-2147483649})", "\"l\": out of int32 range"},
        {R"({"sl":{}})", "\"sl\": not an array"},
        {R"({"sl":3})", "\"sl\": not an array"},
        {R"({"sl":[{"x":1},5]})", "\"sl\"[1]: not an object"},
        {R"({"sl":[{"x":"3"}]})", "\"sl\"[0].\"x\": not an integer"},
        {R"({"sl":[{},{"y":1e3}]})", "\"sl\"[1].\"y\": not an integer"},
        {R"({"sl":[{"g":99999999999}]})", "\"sl\"[0].\"g\": out of int32 range"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(ParseLevelData(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
        EXPECT_FALSE(ParseLevelData(c.text, nullptr)) << c.text;  // no error sink is fine
    }
}

// The compact text is compared as a whole, so key order is fixed as c, t, l, sl and t, g, x, y.
// Keys are written even when they hold their default, as "t":0 and "g":0 show.
TEST(LevelDataTest, WriterRoundTripsAndKeepsKeyOrder) {
    LevelData data;
    data.c = 2;
    data.t = 0;
    data.l = 12;
    data.sl = {{10, 0, 0, 0}, {20, 1, 0, 1}, {43, 2, -3, 5}};
    const std::string compact = WriteLevelData(data, false);
    EXPECT_EQ(compact,
              R"({"c":2,"t":0,"l":12,"sl":[{"t":10,"g":0,"x":0,"y":0},{"t":20,"g":1,"x":0,"y":1},)"
              R"({"t":43,"g":2,"x":-3,"y":5}]})");
    const std::string pretty = WriteLevelData(data, true);
    // A line break followed by exactly two spaces matches only the level's own "t", as those of
    // the slots are indented deeper.
    EXPECT_NE(pretty.find("\n  \"t\": 0"), std::string::npos) << pretty;
    for (const std::string& text : {compact, pretty}) {
        auto back = ParseLevelData(text, nullptr);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
    EXPECT_EQ(WriteLevelData(LevelData{}, false), R"({"c":1,"t":0,"l":0,"sl":[]})");
}

// Keys may come in either order and unknown ones are skipped. An empty item is kept with default
// values, so the positions of later items do not shift.
TEST(LevelListTest, ReadsItemsByName) {
    std::string error;
    auto list = ParseLevelList(
        R"({"items":[{"l":1,"p":"level_1.json"},{"p":"b.json","l":2,"x":true},{}]})", &error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], (LevelListData{1, "level_1.json"}));
    EXPECT_EQ((*list)[1], (LevelListData{2, "b.json"}));
    EXPECT_EQ((*list)[2], LevelListData{});
}

// A missing "items" key succeeds with an empty list, while a broken list gives no list at all;
// callers have to tell the two apart.
TEST(LevelListTest, AbsentItemsGiveAnEmptyList) {
    auto list = ParseLevelList(R"({"other":1})", nullptr);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
}

// Only a missing "items" is forgiven: one of the wrong type is an error, and so is a bare array at
// the top level.
TEST(LevelListTest, BrokenListsAreRejected) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"nope", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"items":{}})", "\"items\": not an array"},
        {R"({"items":[1]})", "\"items\"[0]: not an object"},
        {R"({"items":[{"l":"1"}]})", "\"items\"[0].\"l\": not an integer"},
        {R"({"items":[{"l":1,"p":3}]})", "\"items\"[0].\"p\": not a string"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseLevelList(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}

// The path is plain text to reader and writer: it comes back as given, with or without a file
// extension.
TEST(LevelListTest, WriterRoundTrips) {
    const std::vector<LevelListData> items = {{1, "Levels/Chapter_1/level_1"}, {2, "b"}};
    EXPECT_EQ(WriteLevelList(items, false),
              R"({"items":[{"l":1,"p":"Levels/Chapter_1/level_1"},{"l":2,"p":"b"}]})");
    auto back = ParseLevelList(WriteLevelList(items, true), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, items);
}

}  // namespace
