#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Core {

// Gives the physics body on its object one push, in world axes, when it starts; the physics
// carries the object on from there.
class ForceComponent : public engine::Component {
public:
    engine::Vec2 Force;

protected:
    void OnStart() override;
};

}  // namespace Core
