#pragma once

#include <vector>

#include "engine/platform/AchievementDefinition.h"
#include "engine/platform/LeaderboardDefinition.h"

namespace engine {

// The achievements and leaderboards configured for this game with the game-services platform.
struct ServiceCatalog {
    std::vector<AchievementDefinition> achievements;
    std::vector<LeaderboardDefinition> leaderboards;
    // The levels of play a leaderboard ranks apart, by the game's names for them, and the one a
    // score without a level (from before the game had levels) counts at. None: one ranking.
    std::vector<std::string> difficulties;
    std::string defaultDifficulty;

    const AchievementDefinition* FindAchievement(const std::string& id) const;
    const LeaderboardDefinition* FindLeaderboard(const std::string& id) const;
};

}  // namespace engine
