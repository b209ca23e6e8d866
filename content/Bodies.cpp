/*
 * Fits an object with a rigid body and a box sensor, the size going to the box and not to the
 * object's transform.
 */
#include "content/Bodies.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace content {

void AddSensorBody(engine::SceneObject& object, engine::Vec2 size) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.setGravityScale(0);
    body.setFixedRotation(true);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setIsSensor(true);
}

}  // namespace content
