/*
 * Checks the parser that turns comma-separated text into alien kinds for a wave. It is tested in
 * three layers: a single token, the split of a whole text, and the message that says why a text
 * cannot fill a given number of columns. Refusals come back as values, an empty optional or a
 * message, and not as exceptions.
 */
#include "game/Core/WavePattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "support/CaseName.h"

using Core::WavePattern;

// An empty value means the token must be refused.
struct TokenCase {
    const char* name;
    std::string token;
    std::optional<int> value;
};

class WavePatternToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(WavePatternToken, ParsesLikeTheIntegerParser) {
    EXPECT_EQ(WavePattern::ParseToken(GetParam().token), GetParam().value);
}

// Blanks around a number and one leading sign are accepted; blanks inside, a second sign or
// leftover characters are not. The smallest int is written as a subtraction because the literal
// 2147483648 does not fit an int.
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
    // Two commas in a row, a trailing comma and an empty text each yield an empty token, which is
    // bad in itself. A semicolon does not split, so "0;1" is reported whole.
    for (const Case& c : {Case{"0,,1", ""}, Case{"0,1,", ""}, Case{"0;1", "0;1"},
                          Case{"0,a,b", "a"}, Case{"", ""}}) {
        auto parsed = WavePattern::Parse(c.text);
        // A present but empty string is a reported token, unlike an absent one, so presence is
        // checked before the content is read.
        ASSERT_TRUE(parsed.badToken) << c.text;
        EXPECT_EQ(*parsed.badToken, c.badToken) << c.text;
    }
}

// No problem text means the pattern makes a wave.
struct ProblemCase {
    std::string name;
    std::string text;
    std::optional<std::string> problem;
};
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class WavePatternProblem : public ::testing::TestWithParam<ProblemCase> {};

// Three columns of three kinds.
TEST_P(WavePatternProblem, NamesWhatKeepsTheTextFromMakingAWave) {
    EXPECT_EQ(WavePattern::Problem(GetParam().text, 3, 3), GetParam().problem);
}

// Tokens beyond the third column must still be numbers, as "0,1,2,x" shows, yet their kinds are
// not checked, so 7 and -4 pass. Valid kinds run from 0 to 2, and token positions in the messages
// count from 0. An unprintable character appears escaped in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavePatternProblem,
    ::testing::Values(
        ProblemCase{"Good", "0,1,2", std::nullopt},
        ProblemCase{"ExtraNumbersIgnored", "2,1,0,7,-4", std::nullopt},
        ProblemCase{"NotAWholeNumber", "0,\x1b,2", R"(token "\x1b" is not a whole number)"},
        ProblemCase{"ExtraTokenNotANumber", "0,1,2,x", R"(token "x" is not a whole number)"},
        ProblemCase{"TooFewTokens", "0,1", "2 tokens for 3 columns"},
        ProblemCase{"KindTooHigh", "0,3,1", "token 1 (3) names no alien kind"},
        ProblemCase{"KindNegative", "-1,0,1", "token 0 (-1) names no alien kind"}),
    [](const auto& info) { return info.param.name; });
