// A whole game flown by the autopilot scores skill events, and the saved data keeps the game's
// score and achievement progress for the listings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/local/ServiceListing.h"
#include "game/Services/GPGSIds.h"

namespace {

using testing_support::JsonNumber;
using testing_support::RunProgram;

// The labels of the summary's skill events.
// Whether a row of the leaderboard listing holds the score of the game of that seed.
bool ListsGame(const std::string& listing, const std::string& score, const std::string& seed) {
    // Splits each line into words at white space, so column widths do not matter. The search for
    // the seed starts where the score was found, as the seed's column is to the right: in "12,345
    // 4 2:05 42" the score 12,345 is followed by seed 42.
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row{std::istream_iterator<std::string>(words), {}};
        auto at = std::find(row.begin(), row.end(), score);
        if (at != row.end() && std::find(at, row.end(), seed) != row.end()) {
            return true;
        }
    }
    return false;
}

TEST(SkillScoreProgram, AnAutopilotGameScoresSkillEventsOfSeveralKindsAndKeepsThem) {
    auto folder =
        std::filesystem::temp_directory_path() / ("lastline-skills-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the clean-up at the end, so a folder left under the same
    // process id is removed first. An older game in it could otherwise satisfy the checks below.
    std::filesystem::remove_all(folder);
    std::string data = testing_support::DataDirOption(folder);

    // No --seconds is given: the game has to end by itself.
    auto game =
        RunProgram("--headless --scene 2 --seed 11 --autopilot --until-game-over --summary" + data);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(game.err.find("exception:"), std::string::npos) << game.err;
    EXPECT_EQ(JsonNumber(game.out, "errors"), 0) << game.err;
    // The object has one entry per kind of event, so its size counts kinds, not events.
    EXPECT_GE(testing_support::JsonSize(game.out, "skillEvents").value_or(0), 3u) << game.out;
    double score = JsonNumber(game.out, "score").value_or(0);
    double kills = JsonNumber(game.out, "aliensKilled").value_or(0);
    EXPECT_GT(score, 0);
    EXPECT_EQ(JsonNumber(game.out, std::string("achievementIncrements/") +
                                       GPGSIds::achievement_alien_destroyer),
              kills)
        << game.out;

    auto scores = RunProgram("--headless --scores" + data);
    ASSERT_EQ(scores.exitCode, 0) << scores.err;
    // The score is formatted with the listing's own function, so that its separators match the
    // printed text.
    EXPECT_TRUE(ListsGame(scores.out, engine::listing::Score(score), "11")) << scores.out;

    auto achievements = RunProgram("--headless --achievements" + data);
    ASSERT_EQ(achievements.exitCode, 0) << achievements.err;
    // Progress stops at the goal: 1250 kills would be looked for as 1000 out of 1,000.
    std::string progress = engine::listing::Score(std::min(kills, 1000.0)) + " / 1,000";
    EXPECT_NE(achievements.out.find(progress), std::string::npos) << achievements.out;
    std::filesystem::remove_all(folder);
}

}  // namespace
