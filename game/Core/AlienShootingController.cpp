#include "game/Core/AlienShootingController.h"

#include <array>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Core/Alien.h"
#include "game/Core/Meteor.h"

namespace Core {

namespace {

// Straight down first, then 25 degrees to either side of it.
constexpr std::array<engine::Vec2, 3> kRays{{
    {0, -1},
    {-0.42261833f, -0.90630776f},
    {0.42261824f, -0.9063078f},
}};

bool Blocks(const engine::SceneObject& object) {
    return object.GetComponent<Alien>() != nullptr || object.GetComponent<Meteor>() != nullptr;
}

}  // namespace

bool AlienShootingController::GetFireButtonDown() {
    float now = engine::Time::time();
    if (now - lastAttempt < 1.0f / AttemptsPerSecond) {
        return false;
    }
    // A blocked alien keeps its last attempt, so it looks again next frame.
    if (!CanShoot()) {
        return false;
    }
    lastAttempt = now;
    if (now - lastAlienShot <= Delay) {
        return false;
    }
    if (Draw() > Probability) {
        return false;
    }
    lastAlienShot = now;
    return true;
}

void AlienShootingController::OnSpawnDone() {
    Probability += 0.01f;
    if (Probability >= MaxProbability) {
        Probability = MaxProbability;
    }
}

bool AlienShootingController::CanShoot() {
    for (engine::Vec2 ray : kRays) {
        if (!CheckRay(ray.normalized())) {
            return false;
        }
    }
    return true;
}

bool AlienShootingController::CheckRay(engine::Vec2 direction) {
    // The gun sits below its alien's outline, so the rays start outside the alien's own
    // collider; the alien's own body is passed over as well, should a template place the gun
    // inside. One blocker anywhere along the ray is enough, so the query stops at the first.
    const engine::SceneObject* self = sceneObject().parent();
    auto blocks = [self](const engine::Collider& collider) {
        const engine::SceneObject& object = collider.sceneObject();
        return &object != self && Blocks(object);
    };
    return !engine::PhysicsWorld::Current()
                .Raycast(sceneObject().position().xy(), direction, blocks)
                .has_value();
}

double AlienShootingController::Draw() {
    if (!_rnd) {
        _rnd = std::make_unique<engine::RandomGenerator>();
    }
    return _rnd->NextDouble();
}

}  // namespace Core
