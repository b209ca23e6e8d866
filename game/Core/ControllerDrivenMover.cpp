/*
 * Asks the controller for a direction each frame and, unless it is zero, raises the event, steps
 * along x and clamps to the limits. Clamping comes last so that an overshoot is corrected within
 * the same update.
 */
#include "game/Core/ControllerDrivenMover.h"

#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Event/Records.h"

namespace Core {

void ControllerDrivenMover::Update() {
    float direction = engine::Required(controller, "controller").GetDirection();
    if (direction == 0) {
        // Without steering there is no clamping either.
        return;
    }
    engine::Required(ObjectMovedEvent, "ObjectMovedEvent").Raise(Event::RecordNow(sceneObject()));
    Step(direction);
    ClampToLimits();
}

void ControllerDrivenMover::Step(float direction) {
    engine::SceneObject& self = sceneObject();
    // At Speed 5, direction -1 and a frame of 0.02 seconds, dx is -0.1.
    float dx = engine::Time::deltaTime() * direction * Speed;
    self.setPosition(self.position() + engine::Vec3{dx, 0, 0});
}

void ControllerDrivenMover::ClampToLimits() {
    engine::SceneObject& self = sceneObject();
    engine::Vec3 left = engine::Required(LeftLimit, "LeftLimit").position();
    if (self.position().x < left.x) {
        self.setPosition(left);
    }
    engine::Vec3 right = engine::Required(RightLimit, "RightLimit").position();
    if (self.position().x > right.x) {
        self.setPosition(right);
    }
}

}  // namespace Core
