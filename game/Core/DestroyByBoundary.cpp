/*
 * Destroys its own object, not the one it stops overlapping, when the tag matches.
 */
#include "game/Core/DestroyByBoundary.h"

#include "engine/core/Engine.h"

namespace Core {

void DestroyByBoundary::OnOverlapExit(engine::SceneObject& other) {
    if (IsComponentEnabled && other.tag() == BoundaryTag) {
        engine::Engine::Get().Destroy(sceneObject());
    }
}

}  // namespace Core
