#include "game/Core/WavePattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
#include "support/CaseName.h"

using Core::WavePattern;

struct TokenCase {
    const char* name;
    std::string token;
    std::optional<int> value;
};

class WavePatternToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(WavePatternToken, ParsesLikeTheIntegerParser) {
    EXPECT_EQ(WavePattern::ParseToken(GetParam().token), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, WavePatternToken,
    ::testing::Values(
        TokenCase{"Zero", "0", 0}, TokenCase{"TwoDigits", "12", 12},
        TokenCase{"SpacesAround", "  2\t", 2}, TokenCase{"PlusSign", "+1", 1},
        TokenCase{"Negative", "-3", -3}, TokenCase{"LargestInt", "2147483647", 2147483647},
        TokenCase{"SmallestInt", "-2147483648", -2147483647 - 1},
        TokenCase{"TooLarge", "2147483648", std::nullopt}, TokenCase{"Empty", "", std::nullopt},
        TokenCase{"OnlySpaces", "  ", std::nullopt}, TokenCase{"OnlyASign", "+", std::nullopt},
        TokenCase{"TwoNumbers", "1 2", std::nullopt}, TokenCase{"Decimal", "1.0", std::nullopt},
        TokenCase{"Letter", "x", std::nullopt}, TokenCase{"Hexadecimal", "0x1", std::nullopt},
        TokenCase{"TwoSigns", "--1", std::nullopt}),
    testing_support::CaseName());

TEST(WavePattern, SplitsAtEveryCommaOnly) {
    auto parsed = WavePattern::Parse("0, 0,1 ,2,\t2");
    EXPECT_FALSE(parsed.badToken);
    EXPECT_EQ(parsed.tokens, (std::vector<int>{0, 0, 1, 2, 2}));
}

TEST(WavePattern, ReportsTheFirstTokenThatIsNoWholeNumber) {
    struct Case {
        std::string text;
        std::string badToken;
    };
    for (const Case& c : {Case{"0,,1", ""}, Case{"0,1,", ""}, Case{"0;1", "0;1"},
                          Case{"0,a,b", "a"}, Case{"", ""}}) {
        auto parsed = WavePattern::Parse(c.text);
        ASSERT_TRUE(parsed.badToken) << c.text;
        EXPECT_EQ(*parsed.badToken, c.badToken) << c.text;
    }
}
