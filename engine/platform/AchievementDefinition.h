#pragma once

#include <string>

namespace engine {

// What the game-services platform is told about one achievement: the game only sends its id.
struct AchievementDefinition {
    std::string id;
    std::string name;
    std::string description;
    // Steps an incremental achievement needs; 0 for one that is only ever unlocked.
    int totalSteps = 0;

    bool incremental() const { return totalSteps > 0; }
};

}  // namespace engine
