#pragma once

#include "engine/core/Component.h"

// Turns its object steadily about its own z axis, in game time: it stands still while paused.
class RotationEffect : public engine::Component {
public:
    float DegPerSec = 0;

protected:
    void Update() override;
};
