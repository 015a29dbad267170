// The stored board's text: what is written reads back the same, a string that is damaged in
// any part reads as none, and the digest tells level records apart by any field a board is
// built from.
#include <gtest/gtest.h>

#include "core/level/stored_board.h"

namespace {

StoredBoard Sample() {
    StoredBoard b;
    b.level = 30;
    b.digest = 0xfedcba9876543210ull;
    b.hints = 2;
    b.moves = 7;
    b.groups = {{1, true, {-3, 12}, 0, 0}, {2, false, {}, -1.25f, 3.5f}, {4, true, {0, 0}, 0, 0}};
    return b;
}

TEST(StoredBoardTest, ReadsBackWhatWasWritten) {
    const StoredBoard b = Sample();
    const std::optional<StoredBoard> back = DecodeStoredBoard(EncodeStoredBoard(b));
    ASSERT_TRUE(back.has_value()) << EncodeStoredBoard(b);
    EXPECT_EQ(*back, b);
    StoredBoard empty;
    empty.level = 1;
    EXPECT_EQ(DecodeStoredBoard(EncodeStoredBoard(empty)), empty);
}

TEST(StoredBoardTest, ADamagedStringReadsAsNone) {
    const std::string good = EncodeStoredBoard(Sample());
    for (const std::string& bad : {
             std::string(),
             std::string("B2") + good.substr(2),                     // another version
             good.substr(0, good.size() - 2),                        // cut inside a group
             good + ";",                                             // an empty group
             good + ";1,c,0,0",                                      // a group twice
             good + ";0,c,0,0",                                      // the fixed group
             good + ";5,x,0,0",                                      // an unknown place kind
             good + ";5,w,1e3,0",                                    // not an integer
             good + ";5,w,99999999999999,0",                         // far off any screen
             std::string("B1;0;1;0;0"),                              // level 0
             std::string("B1;3;1;-1;0"),                             // negative hints
             std::string("B1;3;1;0;2147483647"),                     // more moves than play makes
             std::string("B1;3;g;0;0"),                              // a digest that is not hex
             std::string("B1;3;1;0"),                                // a short header
             std::string("B1;3;1;0;0;") + std::string(300000, '1'),  // too long
         }) {
        std::string why;
        EXPECT_FALSE(DecodeStoredBoard(bad, &why).has_value()) << bad.substr(0, 60);
        EXPECT_FALSE(why.empty()) << bad.substr(0, 60);
    }
}

TEST(StoredBoardTest, TheDigestFollowsEveryFieldOfTheRecord) {
    LevelData base;
    base.c = 1;
    base.l = 3;
    base.sl = {{10, 0, 0, 0}, {20, 1, 0, 1}, {12, 0, 0, 2}};
    std::vector<LevelData> changed(5, base);
    changed[0].sl[1].x = 1;                         // a slot moved
    changed[1].sl[1].g = 2;                         // another group
    changed[2].sl[1].t = 21;                        // another kind
    std::swap(changed[3].sl[0], changed[3].sl[2]);  // slot order
    changed[4].sl.push_back({20, 1, 1, 1});         // a slot more
    for (size_t i = 0; i < changed.size(); ++i) {
        EXPECT_NE(LevelDigest(changed[i]), LevelDigest(base)) << i;
    }
    EXPECT_EQ(LevelDigest(base), LevelDigest(LevelData(base)));
}

}  // namespace
