#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Core/Spawnable.h"

namespace Core {

// A fired object. It remembers the weapon that fired it, so that the skill rules can tell whose
// shot hit.
class Projectile : public Spawnable {
public:
    engine::Ref<engine::SceneObject> Owner;
};

}  // namespace Core
