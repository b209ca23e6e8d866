#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"

namespace content {

// The objects the game copies into the play scene at run time, made once for the whole run.
struct Templates {
    static const Templates& Get();

    std::vector<std::shared_ptr<engine::Template>> aliens;
    std::shared_ptr<engine::Template> playerProjectile;
    std::shared_ptr<engine::Template> enemyProjectile;
    std::shared_ptr<engine::Template> explosion;
    std::vector<std::shared_ptr<engine::Template>> upgrades;
    std::shared_ptr<engine::Template> bonusAlien;
    std::vector<std::shared_ptr<engine::Template>> meteors;
};

}  // namespace content
