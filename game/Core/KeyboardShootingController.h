#pragma once

#include "game/Core/ShootingController.h"

namespace Core {

// The ship's trigger is always pulled: its weapon's reload alone sets the rate of fire.
class KeyboardShootingController : public ShootingController {
public:
    bool GetFireButtonDown() override;
};

}  // namespace Core
