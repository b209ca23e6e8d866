#pragma once

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "game/Core/Difficulty.h"

namespace content {

// The objects the game copies into the play scene at run time, made once for the whole run.
struct Templates {
    static const Templates& Get();

    // The aliens of the Normal game; AliensFor names those of each level.
    std::vector<std::shared_ptr<engine::Template>> aliens;
    std::vector<std::shared_ptr<engine::Template>> easyAliens;
    std::vector<std::shared_ptr<engine::Template>> hardAliens;
    std::shared_ptr<engine::Template> playerProjectile;
    std::shared_ptr<engine::Template> enemyProjectile;
    std::shared_ptr<engine::Template> explosion;
    std::shared_ptr<engine::Template> shipHitSparks;
    std::shared_ptr<engine::Template> skillEventCue;
    std::shared_ptr<engine::Template> gameOverCue;
    std::shared_ptr<engine::Template> powerupCaughtCue;
    std::vector<std::shared_ptr<engine::Template>> upgrades;
    std::shared_ptr<engine::Template> bonusAlien;
    std::vector<std::shared_ptr<engine::Template>> meteors;

    const std::vector<std::shared_ptr<engine::Template>>& AliensFor(Core::Difficulty level) const;
};

}  // namespace content
