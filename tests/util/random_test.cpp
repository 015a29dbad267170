// Tamsel::Random. The expected raw draws were computed by an independent
// implementation of the algorithm text, tests/util/well512_reference.py (run it with
// `python3 tests/util/well512_reference.py 1 8`), not by this C++ code.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "util/random.h"

namespace Tamsel {
namespace {

// From well512_reference.py, seed 1.
constexpr std::array<uint32_t, 8> kSeed1Draws = {0x43161393u, 0x943D8B6Bu, 0xA4FA8B56u,
                                                 0xC1A7BF9Cu, 0xFB0299ACu, 0xF53307AAu,
                                                 0xA8E217AEu, 0x93559505u};
// From well512_reference.py, seed 12345.
constexpr std::array<uint32_t, 4> kSeed12345Draws = {0x060825E5u, 0x05A4FF0Au, 0x521FC2EEu,
                                                     0x1CB42343u};

// Restores the run-wide override whatever a test did with it.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::SetSeedOverride(std::nullopt); }
};

TEST_F(RandomTest, SeedingByPowersOf47) {
    const Random r(1);
    EXPECT_EQ(r.State()[0], 1u);
    EXPECT_EQ(r.State()[1], 47u);
    EXPECT_EQ(r.State()[2], 2209u);
    EXPECT_EQ(r.State()[3], 103823u);
    uint32_t p = 1;
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(r.State()[i], p) << i;
        p *= 47u;
    }
    EXPECT_EQ(r.Index(), 0u);
    EXPECT_EQ(r.Seed(), 1u);
}

TEST_F(RandomTest, RawDrawsMatchTheIndependentReference) {
    Random r(1);
    for (size_t i = 0; i < kSeed1Draws.size(); ++i) {
        EXPECT_EQ(r.Next(), kSeed1Draws[i]) << "seed 1, draw " << i;
    }
    EXPECT_EQ(r.Index(), 8u);
    Random s(12345);
    for (size_t i = 0; i < kSeed12345Draws.size(); ++i) {
        EXPECT_EQ(s.Next(), kSeed12345Draws[i]) << "seed 12345, draw " << i;
    }
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Random a(987654321u);
    Random b(987654321u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Next(), b.Next()) << "draw " << i;
    }
}

TEST_F(RandomTest, ReductionsByMax) {
    // Next(10) of the reference draws: 5, 5, 4, 2, 8, 8, 6, 1 (well512_reference.py).
    const std::array<int32_t, 8> expected = {5, 5, 4, 2, 8, 8, 6, 1};
    Random r(1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.Next(10), expected[i]) << i;
    }
    Random u(1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(u.Next(10u), static_cast<uint32_t>(expected[i])) << i;
    }
}

TEST_F(RandomTest, NextOfOneIsZeroAndNextOfZeroIsRaw) {
    Random r(7);
    Random raw(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(r.Next(1), 0);
        raw.Next();
    }
    for (int i = 0; i < 8; ++i) {
        const uint32_t expected = raw.Next();
        EXPECT_EQ(r.Next(0u), expected);
    }
    Random a(1);
    EXPECT_EQ(a.Next(0), static_cast<int32_t>(kSeed1Draws[0]));
}

TEST_F(RandomTest, NegativeMaxCountsAsUnsigned) {
    // r mod 0xFFFFFFFF is r for these draws; as int32 they come out negative where the top bit
    // is set (well512_reference.py: Next(-1) as int32).
    Random r(1);
    EXPECT_EQ(r.Next(-1), 1125520275);
    EXPECT_EQ(r.Next(-1), -1807905941);
}

TEST_F(RandomTest, RangeReductions) {
    // Next(-5, 7) of the seed-1 draws: -2, 6, 1, 3, 3, -3, 1, 0 (well512_reference.py).
    const std::array<int32_t, 8> expected = {-2, 6, 1, 3, 3, -3, 1, 0};
    Random r(1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.Next(-5, 7), expected[i]) << i;
    }
    // The bounds' order does not matter.
    Random a(99);
    Random b(99);
    for (int i = 0; i < 200; ++i) {
        const int32_t x = a.Next(5, 2);
        EXPECT_EQ(x, b.Next(2, 5));
        EXPECT_GE(x, 2);
        EXPECT_LT(x, 5);
    }
}

TEST_F(RandomTest, RangeEdgeCases) {
    // Equal bounds: lo + r wrapped (well512_reference.py: Next(3, 3)).
    Random eq(1);
    EXPECT_EQ(eq.Next(3, 3), 1125520278);
    EXPECT_EQ(eq.Next(3, 3), -1807905938);
    // The full int32 range wraps to -1; every remainder is 0, so the result is the lower bound.
    Random full(1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(full.Next(INT32_MIN, INT32_MAX), INT32_MIN);
    }
}

TEST_F(RandomTest, SeedZeroUsesTheOverride) {
    Random::SetSeedOverride(1u);
    Random r(0);
    EXPECT_EQ(r.Seed(), 1u);
    EXPECT_EQ(r.Next(), kSeed1Draws[0]);
    Random::SetSeedOverride(std::nullopt);
    EXPECT_EQ(Random::SeedOverride(), std::nullopt);
}

TEST_F(RandomTest, SeedZeroIsTimeBasedByDefault) {
    const Random r(0);
    EXPECT_NE(r.Seed(), 0u);  // fails only if the tick count's low 32 bits are exactly 0
    // Two time-based seeds a moment apart are close: 100 ns ticks, well under a second apart.
    const uint32_t a = Random::TimeBasedSeed();
    const uint32_t b = Random::TimeBasedSeed();
    EXPECT_LT(static_cast<uint32_t>(b - a), 10'000'000u);
}

}  // namespace
}  // namespace Tamsel
