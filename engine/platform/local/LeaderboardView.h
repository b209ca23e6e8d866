#pragma once

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/local/LeaderboardStanding.h"

namespace engine {

// The leaderboards side by side: each one's top scores, the player's best and the place of the
// latest game (this one, once it has ended), whose row is lit when it made the top. Rows whose
// game keeps its replay are marked and carry a WatchRow, for a touch to pick.
SceneObject& BuildLeaderboardView(const std::vector<LeaderboardStanding>& standings);

// The rank of the watchable row of the view under `touch`, if any.
std::optional<int> WatchRowAt(const SceneObject& view, Vec2 touch);

}  // namespace engine
