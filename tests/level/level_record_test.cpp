// Level records: the per-chapter string reads back what was written, refuses anything damaged
// as a whole, keeps the best of two solves, and gives marks that never open a level the unlock
// rule keeps shut.
#include <gtest/gtest.h>

#include <string>

#include "core/level/level_record.h"

namespace {

using level_records::DecodeFault;

constexpr LevelRecord kNone{};
constexpr LevelRecord kHinted{true, false, 0};
constexpr LevelRecord kHinted12{true, false, 12};
constexpr LevelRecord kClean7{true, true, 7};

TEST(LevelRecordCodeTest, WritesCompactlyAndReadsBack) {
    const struct {
        ChapterRecords records;
        const char* text;
    } cases[] = {
        {{}, "1;"},
        {{kNone, kNone}, "1;"},
        {{kHinted12, kNone, kClean7}, "1;s12,,c7"},
        {{kNone, kHinted, kNone, kNone}, "1;,s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level_records::Encode(c.records), c.text);
        const level_records::Decoded back = level_records::Decode(c.text);
        EXPECT_EQ(back.fault, DecodeFault::None) << c.text;
        ChapterRecords trimmed = c.records;
        while (!trimmed.empty() && !trimmed.back().solved) {
            trimmed.pop_back();
        }
        EXPECT_EQ(back.records, trimmed) << c.text;
    }
    EXPECT_EQ(level_records::Decode("").fault, DecodeFault::None) << "a save without records";
}

TEST(LevelRecordCodeTest, DamagedOrLaterStringsReadAsNoRecords) {
    const struct {
        std::string text;
        DecodeFault fault;
    } cases[] = {
        {"s1,c2", DecodeFault::Garbled},    // no version
        {"x;s1", DecodeFault::Garbled},     // version not a number
        {"0;s1", DecodeFault::Garbled},     // no such version
        {"-1;s1", DecodeFault::Garbled},    //
        {"1;s1,q2", DecodeFault::Garbled},  // unknown kind
        {"1;s0", DecodeFault::Garbled},     // no solve takes no moves
        {"1;s-3", DecodeFault::Garbled},    //
        {"1;s3x", DecodeFault::Garbled},    // trailing junk
        {"1;s99999999999", DecodeFault::Garbled},
        {"1;c 4", DecodeFault::Garbled},
        {"1;" + std::string(level_records::kMaxLevels, ','), DecodeFault::Garbled},
        {"2;s1,zz", DecodeFault::NewerVersion},  // a later build's: not ours to judge
    };
    for (const auto& c : cases) {
        const level_records::Decoded got = level_records::Decode(c.text);
        EXPECT_EQ(got.fault, c.fault) << c.text.substr(0, 40);
        EXPECT_TRUE(got.records.empty()) << "never half-read: " << c.text.substr(0, 40);
    }
}

TEST(LevelRecordCodeTest, ASolveKeepsTheBestOfBoth) {
    const struct {
        LevelRecord before;
        bool usedHint;
        int32_t moves;
        LevelRecord after;
    } cases[] = {
        {kNone, true, 12, kHinted12},
        {kNone, false, 7, kClean7},
        {kHinted12, false, 15, {true, true, 12}},  // hint-free now, moves stay the fewer
        {kClean7, true, 3, {true, true, 3}},       // a hinted solve never takes the mark away
        {kClean7, false, 9, kClean7},
        {kHinted, true, 20, {true, false, 20}},  // first known count after an unknown one
        {kHinted12, true, 0, kHinted12},         // an unknown count keeps the known one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level_records::WithSolve(c.before, c.usedHint, c.moves), c.after)
            << c.usedHint << " " << c.moves;
    }
}

TEST(LevelRecordMarkTest, MarksFollowTheUnlockRule) {
    // Level 1 clean, 2 hinted, 5 hinted (solved before a reset), in a chapter of 6.
    const ChapterRecords records{kClean7, kHinted12, kNone, kNone, kHinted};
    const struct {
        int32_t saved, level;
        LevelMark mark;
    } cases[] = {
        {2, 1, LevelMark::SolvedWithoutHint},
        {2, 2, LevelMark::Solved},
        {2, 3, LevelMark::Open},
        {2, 4, LevelMark::Locked},
        {2, 5, LevelMark::Locked},  // a record never opens a level
        {4, 3, LevelMark::Solved},  // an old save: solved up to the saved level, hint unknown
        {4, 5, LevelMark::Solved},
        {6, 6, LevelMark::Solved},
        {6, 7, LevelMark::Locked},  // past the chapter
        {6, 0, LevelMark::Locked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(level_records::MarkOf(records, c.level, 6, c.saved), c.mark)
            << "saved " << c.saved << " level " << c.level;
    }
    EXPECT_EQ(level_records::SolvedCount(records, 6, 2), 2);
    EXPECT_EQ(level_records::SolvedCount(records, 6, 4), 5);
    EXPECT_EQ(level_records::SolvedCount({}, 100, 37), 37) << "an old save";
    EXPECT_EQ(level_records::SolvedCount({}, 0, 37), 0) << "before the list is read";
}

}  // namespace
