#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace Core {

// Removes its object `timeToDestroy` seconds of enabled game time after its last enable.
class DestroyByTime : public engine::Component {
public:
    float timeToDestroy = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TimerHandle removal;
};

}  // namespace Core
