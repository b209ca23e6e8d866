#include "game/Effects/TiltEffect.h"

#include "engine/core/Required.h"
#include "engine/core/SceneObject.h"
#include "game/Effects/PhaseClock.h"

void TiltEffect::Update() {
    float d = engine::Required(controller, "controller").GetDirection();
    if (d != lastDir) {
        startTime = PhaseClock::Now();
        lastDir = d;
    }
    // Each frame starts from where the last one left the object, so the lean eases in; a frame
    // of no game time (paused) would still creep on, so it leaves the object as it stands.
    if (engine::Time::deltaTime() <= 0) {
        return;
    }
    engine::Quat target = engine::Quat::AboutZ(-(d * tilt));
    sceneObject().setRotation(engine::Quat::Nlerp(sceneObject().rotation(), target,
                                                  PhaseClock::Progress(startTime, timeToTilt)));
}

void TiltEffect::OnDisable() {
    sceneObject().setRotation(engine::Quat::Identity());
}
