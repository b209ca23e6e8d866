#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/Core/MovementController.h"

// Leans its object into the direction its movement input asks for: clockwise when moving right,
// easing in over `timeToTilt` after each change of direction. Disabled, it stands upright.
class TiltEffect : public engine::Component {
public:
    std::shared_ptr<Core::MovementController> controller;
    float tilt = 0;
    float timeToTilt = 0;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float startTime = 0;
    float lastDir = 0;
};
