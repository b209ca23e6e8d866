#pragma once

#include <string>

#include "engine/platform/AchievementDefinition.h"

namespace engine {

// How far the player has come with one achievement.
struct AchievementProgress {
    AchievementDefinition achievement;
    int steps = 0;
    bool unlocked = false;
    // UTC, as "YYYY-MM-DD HH:MM:SS"; empty while locked.
    std::string unlockDate;
};

}  // namespace engine
