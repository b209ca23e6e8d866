/*
 * Keeps the class-wide list of instances and a removal timer, started on enable and cancelled on
 * disable.
 */
#include "game/Core/DestroyByTime.h"

namespace Core {

DestroyByTime::~DestroyByTime() {
    // Does nothing if OnDestroy has already erased this pointer.
    std::erase(all, this);
}

void DestroyByTime::OnCreate() {
    all.push_back(this);
}

void DestroyByTime::OnEnable() {
    removal = engine::Engine::Get().Invoke(
        timeToDestroy, [this] { engine::Engine::Get().Destroy(sceneObject()); }, this);
}

void DestroyByTime::OnDisable() {
    engine::Engine::Get().CancelInvoke(removal);
}

void DestroyByTime::OnDestroy() {
    std::erase(all, this);
}

}  // namespace Core
