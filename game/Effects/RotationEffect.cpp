/*
 * Each frame multiplies the local rotation by a z turn scaled to the frame's duration.
 */
#include "game/Effects/RotationEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void RotationEffect::Update() {
    sceneObject().setLocalRotation(sceneObject().localRotation() *
                                   engine::Quat::AboutZ(DegPerSec * engine::Time::deltaTime()));
}
