#pragma once

#include <vector>

#include "engine/platform/AchievementDefinition.h"
#include "engine/platform/LeaderboardDefinition.h"

namespace engine {

// The achievements and leaderboards configured for this game with the game-services platform.
struct ServiceCatalog {
    std::vector<AchievementDefinition> achievements;
    std::vector<LeaderboardDefinition> leaderboards;

    const AchievementDefinition* FindAchievement(const std::string& id) const;
    const LeaderboardDefinition* FindLeaderboard(const std::string& id) const;
};

}  // namespace engine
