// JSONHelper over level list entries: members by name, defaults, order, round trip, and text
// that cannot be read.
#include <gtest/gtest.h>

#include <vector>

#include "engine/debug.h"
#include "flow/level_list_json.h"
#include "util/json_helper.h"

namespace {

using Items = std::vector<LevelListData>;

// A missing member takes its default rather than failing the read: the second entry has no "p" and
// gives an empty path, and the third has no "l" and gives 0. Unknown members are skipped at both
// depths, "other" inside an entry and "extra" beside the list.
TEST(JSONHelperTest, ReadsItemsByNameInFileOrder) {
    engine::Debug::SetEcho(false);
    const Items items = JSONHelper::FromJson<LevelListData>(
        R"({"items":[{"p":"b.json","l":2},{"l":1},{"p":"c.json","other":[1]}],"extra":0})");
    EXPECT_EQ(items, (Items{{2, "b.json"}, {1, ""}, {0, "c.json"}}));
}

TEST(JSONHelperTest, AbsentItemsGiveAnEmptyArrayWithoutComplaint) {
    engine::Debug::SetEcho(false);
    engine::Debug::ClearCaptured();
    EXPECT_TRUE(JSONHelper::FromJson<LevelListData>("{}").empty());
    EXPECT_TRUE(JSONHelper::FromJson<LevelListData>(R"({"items":[]})").empty());
    EXPECT_TRUE(engine::Debug::CapturedTexts().empty());
}

TEST(JSONHelperTest, UnreadableTextGivesAnEmptyArrayAndOneLine) {
    engine::Debug::SetEcho(false);
    // Each text fails at a different depth: no JSON, a root that is no object, a cut-off text,
    // "items" of the wrong kind, then a bad entry or member. 4294967296 is 2^32, which a narrowing
    // cast to a 32-bit int would turn into 0, so the range must be checked before converting.
    for (const char* text : {"", "[1,2]", "{\"items\":", R"({"items":{}})", R"({"items":[3]})",
                             R"({"items":[{"l":1.5}]})", R"({"items":[{"l":4294967296}]})",
                             R"({"items":[{"p":7}]})"}) {
        // Cleared for each text, so that the count of one below belongs to this text alone.
        engine::Debug::ClearCaptured();
        EXPECT_TRUE(JSONHelper::FromJson<LevelListData>(text).empty()) << text;
        const auto log = engine::Debug::CapturedTexts();
        ASSERT_EQ(log.size(), 1u) << text;
        EXPECT_EQ(log[0].rfind("JSONHelper:: Could not read items: ", 0), 0u) << log[0];
    }
}

TEST(JSONHelperTest, WritesWhatItReads) {
    const Items items{{1, "level_1.json"}, {2, "level_2.json"}};
    EXPECT_EQ(JSONHelper::ToJson(items),
              R"({"items":[{"l":1,"p":"level_1.json"},{"l":2,"p":"level_2.json"}]})");
    for (bool pretty : {false, true}) {
        EXPECT_EQ(JSONHelper::FromJson<LevelListData>(JSONHelper::ToJson(items, pretty)), items);
    }
    // The round trip above would also pass if the pretty flag did nothing; the line break shows
    // that it changes the output.
    EXPECT_NE(JSONHelper::ToJson(items, true).find('\n'), std::string::npos);
    EXPECT_EQ(JSONHelper::ToJson(Items{}), R"({"items":[]})");
}

}  // namespace
