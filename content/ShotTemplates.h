/*
 * Declares the makers of the player's and the enemy's shot templates.
 */
#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace content {

std::shared_ptr<engine::Template> MakePlayerProjectile();
std::shared_ptr<engine::Template> MakeEnemyProjectile();

}  // namespace content
