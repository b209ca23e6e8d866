#pragma once

#include "game/Core/ShootingController.h"

namespace Core {

// A shooting controller whose answer is written by a driver (the tutorial).
class MockShootingController : public ShootingController {
public:
    bool ShouldShoot = false;

    bool GetFireButtonDown() override { return ShouldShoot; }
};

}  // namespace Core
