#pragma once

#include "game/Core/ControllerDrivenMover.h"

namespace Core {

// The controller-driven mover of the player's ship: its channel feeds the rules that watch the
// ship's steering.
class SpaceShipMovementComponent : public ControllerDrivenMover {};

}  // namespace Core
