/*
 * Destroys the whole scene object carrying the meteor, not just this component.
 */
#include "game/Core/Meteor.h"

#include "engine/core/Engine.h"

namespace Core {

void Meteor::DestroyMeteor() {
    engine::Engine::Get().Destroy(sceneObject());
}

}  // namespace Core
