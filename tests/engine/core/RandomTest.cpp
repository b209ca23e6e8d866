/*
 * Checks the bounds, the spread and the repeatability of random numbers from the shared Random
 * source and from separate RandomGenerator objects. The range and spread tests draw many times and
 * look at the set of values or the extremes, without relying on a particular sequence. The seed
 * tests set the global seed first and build their generators afterwards, since a generator is tied
 * to the seed in force when it is made.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "support/CaseName.h"

namespace {

using engine::Random;
using engine::RandomGenerator;

// Enough draws that an even spread practically cannot miss a value: with three values, one stays
// unseen with a chance of about (2/3)^2000.
constexpr int kDraws = 2000;

struct IntRangeCase {
    const char* name;
    int min;
    int max;
    // The exact set that must turn up, so both a missing value and one out of range fail the
    // comparison.
    std::set<int> values;
};

class SharedIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(SharedIntRangeTest, DrawsEveryValueBelowTheUpperBoundAndNeverIt) {
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        seen.insert(Random::Range(GetParam().min, GetParam().max));
    }
    EXPECT_EQ(seen, GetParam().values);
}

TEST_P(SharedIntRangeTest, PrivateGeneratorDrawsTheSameValues) {
    RandomGenerator generator;
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        seen.insert(generator.Next(GetParam().min, GetParam().max));
    }
    EXPECT_EQ(seen, GetParam().values);
}

// The upper bound is excluded, so 5 to 6 can give only 5. An empty range, 5 to 5, also gives 5
// rather than failing.
INSTANTIATE_TEST_SUITE_P(Ranges, SharedIntRangeTest,
                         ::testing::Values(IntRangeCase{"FromZero", 0, 3, {0, 1, 2}},
                                           IntRangeCase{"AcrossZero", -2, 1, {-2, -1, 0}},
                                           IntRangeCase{"OneWide", 5, 6, {5}},
                                           IntRangeCase{"EmptyGivesTheLowerBound", 5, 5, {5}}),
                         testing_support::CaseName());

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    // Both start on the wrong side of the range, so the first draw replaces them.
    float low = 10;
    float high = -10;
    for (int i = 0; i < kDraws; ++i) {
        float v = Random::Range(2.0f, 3.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 2.0f);
    EXPECT_LE(high, 3.0f);
    // Bounds alone would also hold for a constant, so the draws must come within a tenth of each
    // end.
    EXPECT_LT(low, 2.1f);
    EXPECT_GT(high, 2.9f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, InsideUnitCircleStaysInsideAndSpreadsAround) {
    int leftHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::Vec2 p = Random::insideUnitCircle();
        EXPECT_LE(p.length(), 1.0f);
        leftHalf += p.x < 0 ? 1 : 0;
    }
    // About 1000 of the 2000 points should fall left of zero; anything strictly between 500 and
    // 1500 passes, which leaves wide room for chance.
    EXPECT_GT(leftHalf, kDraws / 4);
    EXPECT_LT(leftHalf, kDraws * 3 / 4);
}

TEST(RandomTest, GeneratorDoublesLieInZeroToOneExcludingOne) {
    RandomGenerator generator;
    double low = 1;
    double high = 0;
    for (int i = 0; i < kDraws; ++i) {
        double v = generator.NextDouble();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0.0);
    EXPECT_LT(high, 1.0);
    EXPECT_LT(low, 0.05);
    EXPECT_GT(high, 0.95);
}

// Draws from the shared source and from two generators made after the seed.
std::vector<double> DrawAfterSeed(std::uint64_t seed) {
    Random::SetGlobalSeed(seed);
    std::vector<double> draws;
    // Built after the seed is set and in a fixed order, as the sequences of both depend on it.
    RandomGenerator first;
    RandomGenerator second;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::value());
        draws.push_back(first.NextDouble());
        draws.push_back(second.Next(0, 1000));
    }
    return draws;
}

TEST(RandomTest, GlobalSeedMakesSharedSourceAndLaterGeneratorsRepeat) {
    std::vector<double> a = DrawAfterSeed(42);
    // An extra draw and an extra generator disturb the shared state between the runs; setting the
    // seed again has to wipe out both.
    Random::Range(0, 10);
    RandomGenerator unrelated;
    std::vector<double> b = DrawAfterSeed(42);
    std::vector<double> c = DrawAfterSeed(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(Random::globalSeed(), std::optional<std::uint64_t>(43));
}

TEST(RandomTest, GeneratorsMadeAfterTheSeedDiffer) {
    Random::SetGlobalSeed(7);
    RandomGenerator first;
    RandomGenerator second;
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < 5; ++i) {
        a.push_back(first.NextDouble());
        b.push_back(second.NextDouble());
    }
    // Generators made after one seed must not all start from the same state, or they would move in
    // step.
    EXPECT_NE(a, b);
}

}  // namespace
