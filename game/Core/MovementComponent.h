#pragma once

#include "game/Core/ControllerDrivenMover.h"

namespace Core {

// The controller-driven mover under its general name; scenes pick either name.
class MovementComponent : public ControllerDrivenMover {};

}  // namespace Core
