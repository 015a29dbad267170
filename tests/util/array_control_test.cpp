// Tamsel::ArrayControl, with the shared generator pinned by the seed override.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "util/array_control.h"

namespace Tamsel {
namespace {

// Pins the generator shared by Shuffle and RandomObj to seed 1, so each test can compare results
// with known draws. The seed override takes effect when the generator is made anew, which is why
// ResetRandom follows each change of it. Several tests end by drawing once more: if the result is
// still the first value of the seed, the code under test drew nothing. Log echo is off during a
// test, and captured lines serve as evidence of the empty-list case.
class ArrayControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // Drops lines captured by earlier tests, so a later Contains can match only what this test
        // logged.
        engine::Debug::ClearCaptured();
        Random::SetSeedOverride(seed);
        ArrayControl::ResetRandom();
    }
    void TearDown() override {
        // Removes the override before the reset, so the next generator is not made from this
        // test's seed.
        Random::SetSeedOverride(std::nullopt);
        ArrayControl::ResetRandom();
        engine::Debug::SetEcho(true);
    }
    uint32_t seed = 1;
};

TEST_F(ArrayControlTest, SharedGeneratorUsesTheOverride) {
    // First raw draw of seed 1, from tests/util/well512_reference.py.
    EXPECT_EQ(ArrayControl::Rand().Seed(), 1u);
    EXPECT_EQ(ArrayControl::Rand().Next(), 0x43161393u);
}

TEST_F(ArrayControlTest, ShuffleOfTwoDrawsOnce) {
    // Seed 1: the first Next(2) is 0x43161393 % 2 = 1, so element 1 swaps with itself.
    std::vector<int> items = {10, 20};
    ArrayControl::Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{10, 20}));
    // The next draw 0x943D8B6B % 2 = 1 too; the third 0xA4FA8B56 % 2 = 0 swaps.
    ArrayControl::Shuffle(items);
    EXPECT_EQ(items, (std::vector<int>{10, 20}));
    ArrayControl::Shuffle(items);
    // An index of 0 swaps elements 0 and 1. A list of two has a single round, so each call used up
    // one draw.
    EXPECT_EQ(items, (std::vector<int>{20, 10}));
}

TEST_F(ArrayControlTest, ShuffleMatchesTheSpecLoop) {
    std::vector<int> items(12);
    for (int i = 0; i < 12; ++i) {
        items[static_cast<size_t>(i)] = i;
    }
    std::vector<int> expected = items;
    Random ref(1);
    for (int32_t n = 12; n > 1;) {
        // Drawn before n is lowered, so the last element can be picked and stay in place. In the
        // first round k is 0x43161393 % 12 = 3, which swaps elements 3 and 11.
        const int32_t k = ref.Next(n);
        --n;
        std::swap(expected[static_cast<size_t>(k)], expected[static_cast<size_t>(n)]);
    }
    ArrayControl::Shuffle(items);
    EXPECT_EQ(items, expected);
    // Sorting back to 0 to 11 shows that the shuffle lost and doubled nothing, apart from matching
    // the loop above.
    std::sort(items.begin(), items.end());
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(items[static_cast<size_t>(i)], i);
    }
}

// The loop runs while more than one element is left, so sizes 0 and 1 do not enter it and use no
// draw.
TEST_F(ArrayControlTest, ShortListsDrawNothing) {
    std::vector<int> none;
    std::vector<int> one = {7};
    ArrayControl::Shuffle(none);
    ArrayControl::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{7}));
    EXPECT_EQ(ArrayControl::Rand().Next(), 0x43161393u);  // still the first draw
}

TEST_F(ArrayControlTest, ArraysSpansAndVectorsShuffleAlike) {
    std::vector<int> v = {1, 2, 3, 4, 5};
    ArrayControl::Shuffle(v);
    // Returns to the first draw of the same seed. Without the resets, each container would be
    // shuffled with later draws and the orders would differ.
    ArrayControl::ResetRandom();
    std::array<int, 5> a = {1, 2, 3, 4, 5};
    ArrayControl::Shuffle(a);
    ArrayControl::ResetRandom();
    int c[5] = {1, 2, 3, 4, 5};
    ArrayControl::Shuffle(c);
    ArrayControl::ResetRandom();
    std::vector<int> s = {1, 2, 3, 4, 5};
    // The span refers to the storage of `s`, so the shuffle happens in the vector itself.
    ArrayControl::Shuffle(std::span<int>(s));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), a.begin()));
    EXPECT_TRUE(std::equal(v.begin(), v.end(), c));
    EXPECT_EQ(v, s);
}

TEST_F(ArrayControlTest, RandomObjPicksTheDrawnElement) {
    // Seed 1: Next(3) = 0x43161393 % 3.
    const std::vector<std::string> items = {"a", "b", "c"};
    // The value is divisible by 3, so k is 0 and the pick is "a".
    const size_t k = 0x43161393u % 3u;
    EXPECT_EQ(ArrayControl::RandomObj(items), items[k]);
    const std::array<int, 1> one = {42};
    // A list of one gives index 0 whatever is drawn, so these checks do not depend on how far the
    // generator has moved.
    EXPECT_EQ(ArrayControl::RandomObj(one), 42);
    const int raw[1] = {5};
    EXPECT_EQ(ArrayControl::RandomObj(raw), 5);
    EXPECT_EQ(ArrayControl::RandomObj(std::span<const int>(raw)), 5);
}

// The element type is a pointer, so the default value returned is null. The list is tested for
// emptiness before the draw, which avoids a remainder by zero.
TEST_F(ArrayControlTest, RandomObjOfAnEmptyListLogsAndReturnsDefault) {
    const std::vector<int*> none;
    EXPECT_EQ(ArrayControl::RandomObj(none), nullptr);
    EXPECT_TRUE(engine::Debug::Contains("ArrayControl:: RandomObj of an empty list"));
    EXPECT_EQ(ArrayControl::Rand().Next(), 0x43161393u);  // nothing was drawn
}

}  // namespace
}  // namespace Tamsel
