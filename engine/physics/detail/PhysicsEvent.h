#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {

// One overlap or contact that began or ended, as Box2D reported it.
struct PhysicsEvent {
    enum class Phase { Enter, Exit };
    struct Party {
        Ref<SceneObject> collider;
        Ref<SceneObject> bodyOwner;
    };

    Phase phase = Phase::Enter;
    // A sensor was involved.
    bool overlap = false;
    Party a;
    Party b;
};

}  // namespace engine::detail
