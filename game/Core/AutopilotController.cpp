#include "game/Core/AutopilotController.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/Projectile.h"

namespace Core {

namespace {

bool IsEnemyShot(const engine::SceneObject& object) {
    auto* projectile = object.GetComponent<Projectile>();
    if (projectile == nullptr || object.isDestroyed()) {
        return false;
    }
    engine::SceneObject* owner = projectile->Owner.tryGet();
    return owner != nullptr && owner->GetComponent<AlienShootingController>() != nullptr;
}

}  // namespace

float AutopilotController::GetDirection() {
    engine::SceneObject* ship = Ship.tryGet();
    if (ship == nullptr) {
        return 0;
    }
    engine::Vec3 position = ship->position();
    float dodge = Dodge(position);
    return dodge != 0 ? dodge : Aim(position);
}

float AutopilotController::Dodge(engine::Vec3 ship) const {
    float nearest = std::numeric_limits<float>::max();
    float away = 0;
    for (const auto& object : engine::Engine::Get().scene().objects()) {
        if (!IsEnemyShot(*object)) {
            continue;
        }
        engine::Vec3 shot = object->position();
        float dx = shot.x - ship.x;
        float dy = shot.y - ship.y;
        if (dy < -0.5f || dy > DodgeHeight || std::fabs(dx) > DodgeHalfWidth || dy >= nearest) {
            continue;
        }
        nearest = dy;
        away = dx > 0 ? -1.0f : 1.0f;
    }
    return away;
}

float AutopilotController::Aim(engine::Vec3 ship) const {
    const Alien* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& object : engine::Engine::Get().scene().objects()) {
        auto* alien = object->GetComponent<Alien>();
        if (alien == nullptr || !alien->isActiveAndEnabled() || object->isDestroyed()) {
            continue;
        }
        engine::Vec3 p = object->position();
        // Lower aliens first, then the nearest sideways.
        float score = p.y * 4.0f + std::fabs(p.x - ship.x);
        if (score < best) {
            best = score;
            target = alien;
        }
    }
    if (target == nullptr) {
        return 0;
    }
    float dx = target->sceneObject().position().x - ship.x;
    if (std::fabs(dx) <= AimTolerance) {
        return 0;
    }
    return dx > 0 ? 1.0f : -1.0f;
}

}  // namespace Core
