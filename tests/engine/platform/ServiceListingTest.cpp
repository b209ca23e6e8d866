/*
 * Checks the plain text that the listing functions make of scores, game lengths, achievement
 * progress and leaderboard standings. The inputs are built by hand, so no database, engine or
 * clock is needed. Single values are checked first, then a whole leaderboard listing, whose rows
 * must line up in their columns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/local/ServiceListing.h"

namespace {

using namespace engine::listing;

struct ScoreCase {
    std::int64_t score;
    const char* shown;
};

class ScoreTextTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTextTest, GroupsThousands) {
    EXPECT_EQ(Score(GetParam().score), GetParam().shown);
}

// The cases sit on either side of the first comma, 999 and 1,000. The lowest 64-bit value has no
// positive counterpart in its type, so code that negates it before grouping the digits would
// overflow.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreTextTest,
                         ::testing::Values(ScoreCase{0, "0"}, ScoreCase{999, "999"},
                                           ScoreCase{1000, "1,000"}, ScoreCase{-4500, "-4,500"},
                                           ScoreCase{1234567, "1,234,567"},
                                           ScoreCase{std::numeric_limits<std::int64_t>::min(),
                                                     "-9,223,372,036,854,775,808"}));

// Part seconds are cut off, not rounded: 65.9 gives 1:05. Minutes are not carried into hours, so
// 3600 seconds read 60:00.
TEST(ServiceListingTest, GameLengthsInMinutesAndSecondsAndUnknownFactsAsDashes) {
    EXPECT_EQ(Length(65.9), "1:05");
    EXPECT_EQ(Length(0.0), "0:00");
    EXPECT_EQ(Length(3600.0), "60:00");
    EXPECT_EQ(Length(std::nullopt), "-");
    EXPECT_EQ(Waves(std::nullopt), "-");
    EXPECT_EQ(Seed(std::nullopt), "-");
}

// A goal of 40 makes an achievement that counts, 10 / 40 or a quarter. A goal of 0 has no steps to
// show or divide by, so its fraction comes from being unlocked.
TEST(ServiceListingTest, ProgressOfIncrementalAndUnlockOnlyAchievements) {
    engine::AchievementProgress counting{{"a", "A", "", 40}, 10, false, ""};
    EXPECT_FLOAT_EQ(Fraction(counting), 0.25f);
    EXPECT_EQ(Steps(counting), "10 / 40");
    EXPECT_EQ(State(counting), "LOCKED");
    engine::AchievementProgress once{{"b", "B", "", 0}, 0, true, "2031-05-17 09:00:00"};
    EXPECT_FLOAT_EQ(Fraction(once), 1.0f);
    EXPECT_EQ(Steps(once), "");
    EXPECT_EQ(State(once), "UNLOCKED 2031-05-17");
    EXPECT_EQ(UnlockedCount({counting, once}), 1);
}

TEST(ServiceListingTest, TheListingMarksThisGamesRow) {
    engine::LeaderboardStanding board{{"id", "Board"}, {}, std::nullopt, 2};
    board.top = {{1, 900, "2031-05-17 09:00:00", {7, 3, 61}}, {2, 400, "2031-05-18 09:00:00", {}}};
    board.latest = board.top[1];
    std::string listed = Leaderboards({board});
    EXPECT_NE(listed.find("Leaderboard \"Board\" (id): 2 scores"), std::string::npos) << listed;
    // The newline at the start of the expected text pins the mark to the first column. Rank 2 is
    // marked because the latest standing is a copy of that row; rank 1 has a space there. The
    // details left empty print as dashes.
    EXPECT_NE(listed.find("\n>    2             400      -        -                     -  "
                          "2031-05-18 09:00:00\n"),
              std::string::npos)
        << listed;
    EXPECT_NE(listed.find("\n     1             900      3     1:01                     7  "
                          "2031-05-17 09:00:00\n"),
              std::string::npos)
        << listed;
    EXPECT_NE(listed.find("Your best: 900 #1 of 2"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Latest game: 400 #2 of 2"), std::string::npos) << listed;
}

}  // namespace
