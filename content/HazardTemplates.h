#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace content {

// The bonus alien: it flies from left to right along the top of the field (its spawner turns
// it round when it enters from the right), dies of one hit and leaves `explosion`. Its name
// contains "BonusAlien", which the bonus skillshot looks for.
std::shared_ptr<engine::Template> MakeBonusAlien(std::shared_ptr<engine::Template> explosion);

// Two meteors, a small and a large one. Each flies along its own down axis, blocks the aliens'
// line of fire, and bursts into `explosion` when it meets the ship or one of its shots.
std::vector<std::shared_ptr<engine::Template>> MakeMeteorTemplates(
    std::shared_ptr<engine::Template> explosion);

}  // namespace content
