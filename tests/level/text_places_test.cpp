// Numbered places in localised texts, and the share text made from one.
#include <gtest/gtest.h>

#include "core/level/text_places.h"

namespace {

struct PlaceRow {
    const char* name;
    const char* pattern;
    // Entry n fills place [n]; a place past the end of the list stays as text, as [2] does with
    // two values.
    std::vector<std::string> values;
    const char* filled;
};

// Inserted values must not be searched for places again: replacing [0] and then [1] in turn would
// turn "Game [1]" and "3" into "Game 3 at 3".
TEST(TextPlacesTest, FillsEveryPlaceOfThePatternOnce) {
    // A bracket that opens no place is kept without hiding a place right after it, so "[[0]]" with
    // "a" gives "[a]".
    const PlaceRow rows[] = {
        {"EveryOccurrence", "Play [0] at [1]; [0] rocks", {"Q", "12"}, "Play Q at 12; Q rocks"},
        {"NoPlaces", "no places", {"Q"}, "no places"},
        {"AValueReadingLikeAPlaceStays", "[0] at [1]", {"Game [1]", "3"}, "Game [1] at 3"},
        {"AValueReadingLikeItsOwnPlaceStays", "[0]!", {"[0]"}, "[0]!"},
        {"APlaceWithoutAValueStays", "[0] and [2]", {"a", "b"}, "a and [2]"},
        {"BracketsThatAreNoPlace", "[x] [] [0 [-1] [", {"a"}, "[x] [] [0 [-1] ["},
        {"ABracketJustBeforeAPlace", "[[0]]", {"a"}, "[a]"},
        {"ALongIndexIsNoPlace", "[0000000000000000001]", {"a", "b"}, "[0000000000000000001]"},
        {"AnEmptyValue", "<[0]>", {""}, "<>"},
        {"AnEmptyPattern", "", {"a"}, ""},
    };
    for (const PlaceRow& row : rows) {
        EXPECT_EQ(FillPlaces(row.pattern, row.values), row.filled) << row.name;
    }
}

TEST(TextPlacesTest, TheShareTextEndsWithALineBreakAndTheLink) {
    // The title fills [0] and the number [1].
    EXPECT_EQ(ShareText("Play [0] at [1]; [0] rocks", "Quillory", 12, "https://store/q"),
              "Play Quillory at 12; Quillory rocks\nhttps://store/q");
    // A pattern without places drops title and number, but the link still follows.
    EXPECT_EQ(ShareText("no places", "T", 3, "L"), "no places\nL");
    // Filling in turn would give "Level 7 7" here.
    EXPECT_EQ(ShareText("[0] [1]", "Level [1]", 7, "L"), "Level [1] 7\nL")
        << "the title is written as it is";
}

}  // namespace
