// A whole game flown by the autopilot scores skill events, and the saved data keeps the game's
// score and achievement progress for the listings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "app/Program.h"
#include "engine/platform/local/ServiceListing.h"
#include "game/Services/GPGSIds.h"

namespace {

using testing_support::JsonNumber;
using testing_support::RunProgram;

// The labels of the summary's skill events.
int SkillEventKinds(const std::string& summary) {
    std::smatch match;
    if (!std::regex_search(summary, match, std::regex(R"("skillEvents":\{([^}]*)\})"))) {
        return -1;
    }
    std::string events = match[1];
    return events.empty() ? 0 : static_cast<int>(std::count(events.begin(), events.end(), ':'));
}

TEST(SkillScoreProgram, AnAutopilotGameScoresSkillEventsOfSeveralKindsAndKeepsThem) {
    auto folder =
        std::filesystem::temp_directory_path() / ("lastline-skills-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::string data = " --data-dir " + folder.string();

    auto game = RunProgram("--headless --seed 11 --autopilot --until-game-over --summary" + data);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(game.err.find("exception:"), std::string::npos) << game.err;
    EXPECT_EQ(JsonNumber(game.out, "errors"), 0) << game.err;
    EXPECT_GE(SkillEventKinds(game.out), 3) << game.out;
    double score = JsonNumber(game.out, "score").value_or(0);
    double kills = JsonNumber(game.out, "aliensKilled").value_or(0);
    EXPECT_GT(score, 0);
    EXPECT_EQ(JsonNumber(game.out, GPGSIds::achievement_alien_destroyer), kills) << game.out;

    auto scores = RunProgram("--headless --scores" + data);
    ASSERT_EQ(scores.exitCode, 0) << scores.err;
    EXPECT_NE(scores.out.find("This game: " + engine::listing::Score(score)), std::string::npos)
        << scores.out;

    auto achievements = RunProgram("--headless --achievements" + data);
    ASSERT_EQ(achievements.exitCode, 0) << achievements.err;
    std::string progress = engine::listing::Score(std::min(kills, 1000.0)) + " / 1,000";
    EXPECT_NE(achievements.out.find(progress), std::string::npos) << achievements.out;
    std::filesystem::remove_all(folder);
}

}  // namespace
