#pragma once

#include <string>

#include "game/Core/MobileTouchController.h"
#include "game/Core/MovementController.h"

namespace Core {

// Steers a desktop player: a deciding touch (or the mouse acting as one) first, then the arrow
// or A/D keys at full speed, then a connected gamepad's stick. Each source that decides nothing
// answers 0 and hands over to the next; opposite keys held together cancel out.
class DesktopMovementController : public MovementController {
public:
    explicit DesktopMovementController(std::string name);

    float GetDirection() override;

private:
    static float FromKeys();
    static float FromGamepad();

    MobileTouchController touch;
};

}  // namespace Core
