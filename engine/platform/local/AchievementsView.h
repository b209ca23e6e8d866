#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/local/AchievementProgress.h"

namespace engine {

// Every achievement: its name and description, a bar of its progress, and whether and when it
// was unlocked.
SceneObject& BuildAchievementsView(const std::vector<AchievementProgress>& progress);

}  // namespace engine
