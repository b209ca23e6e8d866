/*
 * Makes a new copy on each call, passing this object's parent, not the object itself, as the
 * copy's parent.
 */
#include "game/Core/InstantiateComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"

namespace Core {

void InstantiateComponent::Instantiate() {
    engine::Engine::Get().Instantiate(engine::Required(template_, "template"),
                                      sceneObject().position(), engine::Quat::Identity(),
                                      sceneObject().parent());
}

}  // namespace Core
