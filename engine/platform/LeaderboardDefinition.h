#pragma once

#include <string>

namespace engine {

// What the game-services platform is told about one leaderboard.
struct LeaderboardDefinition {
    std::string id;
    std::string name;
};

}  // namespace engine
