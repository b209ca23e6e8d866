#pragma once

#include "engine/core/Asset.h"

namespace Core {

// Answers, once per frame, in which horizontal direction and how hard an object should move:
// negative is left, positive right, the magnitude scales the mover's speed, 0 stands still.
class MovementController : public engine::Asset {
public:
    using engine::Asset::Asset;
    virtual float GetDirection() = 0;
};

}  // namespace Core
