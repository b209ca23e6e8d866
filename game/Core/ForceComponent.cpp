/*
 * Finds the body on its own object at start and applies Force to it once.
 */
#include "game/Core/ForceComponent.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace Core {

void ForceComponent::OnStart() {
    auto* body = sceneObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        // A missing body is reported here, before the pointer is used.
        throw engine::MissingReference("ForceComponent needs a Rigidbody on its object");
    }
    body->AddImpulse(Force);
}

}  // namespace Core
