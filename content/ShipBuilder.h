#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Core/MovementController.h"

namespace content {

// The player's ship between its two limit markers, with its weapon child named "Weapon".
engine::SceneObject& BuildShip(engine::Scene& scene,
                               std::shared_ptr<Core::MovementController> controller);

}  // namespace content
