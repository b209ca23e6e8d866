#pragma once

#include <memory>
#include <vector>

#include "content/LevelTuning.h"
#include "engine/core/Template.h"

namespace content {

// The three alien kinds, in the order the wave patterns name them: 0 glider, 1 shard, 2 watcher.
// Each fires from a gun below its outline with the given projectile, as often as `level` has
// it, and leaves `explosion`.
std::vector<std::shared_ptr<engine::Template>> MakeAlienTemplates(
    std::shared_ptr<engine::Template> projectile, std::shared_ptr<engine::Template> explosion,
    const tuning::LevelTuning& level);

}  // namespace content
