#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Core/MovementController.h"

namespace content {

// A ship in a game fires whenever loaded and explodes at its last life. The tutorial's ship
// fires when its script says (a MockShootingController on its weapon) and never explodes: the
// pages put its health back as they end, and would find no ship to fly.
enum class ShipRole { Play, Demonstration };

// The player's ship between its two limit markers, with its weapon child named "Weapon".
engine::SceneObject& BuildShip(engine::Scene& scene,
                               std::shared_ptr<Core::MovementController> controller,
                               ShipRole role = ShipRole::Play);

}  // namespace content
