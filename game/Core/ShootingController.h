#pragma once

#include "engine/core/Component.h"

namespace Core {

// Answers, once per frame, whether the weapon on the same object fires now.
class ShootingController : public engine::Component {
public:
    virtual bool GetFireButtonDown() = 0;
};

}  // namespace Core
