#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/local/LeaderboardStanding.h"

namespace engine {

// The leaderboards side by side: each one's top scores, the player's best and the place of the
// latest game (this one, once it has ended), whose row is lit when it made the top.
SceneObject& BuildLeaderboardView(const std::vector<LeaderboardStanding>& standings);

}  // namespace engine
