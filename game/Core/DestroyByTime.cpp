#include "game/Core/DestroyByTime.h"

namespace Core {

void DestroyByTime::OnEnable() {
    removal = engine::Engine::Get().Invoke(
        timeToDestroy, [this] { engine::Engine::Get().Destroy(sceneObject()); }, this);
}

void DestroyByTime::OnDisable() {
    engine::Engine::Get().CancelInvoke(removal);
}

}  // namespace Core
