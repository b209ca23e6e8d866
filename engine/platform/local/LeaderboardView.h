#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/local/LeaderboardStanding.h"

namespace engine {

// The leaderboards side by side: each one's top scores, the player's best and this game's
// place, with this game's row lit when it made the top.
SceneObject& BuildLeaderboardView(const std::vector<LeaderboardStanding>& standings);

}  // namespace engine
