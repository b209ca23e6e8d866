/*
 * Checks the colours a Gradient gives before, on, between and after its keys. Each test builds a
 * gradient from position and colour pairs and passes what Evaluate returns to ExpectColor, which
 * compares the four channels within 1e-5, since blending leaves small float errors. Separate tests
 * cover no keys, one key and two keys at one position.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Gradient;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kClearGreen{0, 1, 0, 0};

struct Case {
    const char* name;
    float t;
    Color expected;
};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Gradient, EvaluatesBetweenKeysAndClamps) {
    // Keys given out of order on purpose: the gradient sorts them.
    Gradient g{{1.0f, kBlue}, {0.25f, kRed}, {0.75f, kClearGreen}};
    // A position counts as a share of the gap it falls in: 0.8125 is (0.8125 - 0.75) / 0.25 = 0.25
    // of the way to blue, so green drops to 0.75 and alpha rises from 0 to 0.25.
    const Case cases[] = {
        {"below 0 clamps to the first key", -3, kRed},
        {"before the first key holds it", 0.1f, kRed},
        {"on a key", 0.25f, kRed},
        {"halfway between red and clear green", 0.5f, {0.5f, 0.5f, 0, 0.5f}},
        {"a quarter from clear green to blue", 0.8125f, {0, 0.75f, 0.25f, 0.25f}},
        {"on the last key", 1.0f, kBlue},
        {"above 1 clamps to the last key", 7, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColor(g.Evaluate(c.t), c.expected);
    }
}

TEST(Gradient, WithoutKeysIsWhiteAndWithOneKeyIsThatColour) {
    ExpectColor(Gradient{}.Evaluate(0.3f), Color{1, 1, 1, 1});
    Gradient single{{0.6f, kBlue}};
    for (float t : {0.0f, 0.6f, 1.0f}) {
        ExpectColor(single.Evaluate(t), kBlue);
    }
}

TEST(Gradient, KeysAtTheSamePositionJumpToTheLaterOne) {
    Gradient g{{0.0f, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1.0f, kBlue}};
    ExpectColor(g.Evaluate(0.49f), kRed);
    ExpectColor(g.Evaluate(0.51f), kBlue);
    ASSERT_EQ(g.keys().size(), 4u);
    // Sorting has to keep the given order of equal positions, or blue could land at index 1.
    EXPECT_EQ(g.keys()[2].color, kBlue);
}

}  // namespace
