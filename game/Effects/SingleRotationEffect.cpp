#include "game/Effects/SingleRotationEffect.h"

#include "engine/core/SceneObject.h"

engine::RandomGenerator& SingleRotationEffect::generator() {
    static engine::RandomGenerator shared;
    return shared;
}

void SingleRotationEffect::OnEnable() {
    // Drawn on every enable, used or not, so that every instance moves the shared generator on.
    auto r = static_cast<float>(generator().NextDouble());
    float angle = Random ? r * 360 : Deg;
    sceneObject().setLocalRotation(sceneObject().localRotation() * engine::Quat::AboutZ(angle));
}
