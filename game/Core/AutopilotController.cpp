#include "game/Core/AutopilotController.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Meteor.h"
#include "game/Core/Projectile.h"
#include "game/Core/Upgrade.h"

namespace Core {

namespace {

// Half the width of the column in which an alien stops a shot at the bonus alien.
constexpr float kColumnHalfWidth = 0.7f;

bool IsEnemyShot(const engine::SceneObject& object) {
    auto* projectile = object.GetComponent<Projectile>();
    if (projectile == nullptr) {
        return false;
    }
    engine::SceneObject* owner = projectile->Owner.tryGet();
    return owner != nullptr && owner->GetComponent<AlienShootingController>() != nullptr;
}

bool IsLive(const engine::Component* component) {
    return component != nullptr && component->isActiveAndEnabled();
}

// The velocity in the world of an object flying by its linear motion.
engine::Vec3 Velocity(const engine::SceneObject& object) {
    auto* motion = object.GetComponent<LinearMotionComponent>();
    return motion != nullptr ? object.rotation().Rotate(motion->Speed) : engine::Vec3{};
}

}  // namespace

float AutopilotController::GetDirection() {
    engine::SceneObject* ship = Ship.tryGet();
    if (ship == nullptr || Idle) {
        return 0;
    }
    engine::Vec3 position = ship->position();
    Sightings seen = Look();
    if (auto away = DodgeShots(seen, position)) {
        return *away;
    }
    if (auto away = DodgeMeteors(seen, position)) {
        return *away;
    }
    std::optional<float> target = PowerupToCatch(seen, position);
    if (!target) {
        target = BonusAlienLead(seen, position);
    }
    if (!target) {
        target = AlienToAimAt(seen, position);
    }
    return target ? Towards(*target, position) : 0;
}

AutopilotController::Sightings AutopilotController::Look() {
    Sightings seen;
    for (const auto& object : engine::Engine::Get().scene().objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        if (IsEnemyShot(*object)) {
            seen.enemyShots.push_back(object->position());
        } else if (IsLive(object->GetComponent<Meteor>())) {
            seen.meteors.push_back(object.get());
        } else if (IsLive(object->GetComponent<Upgrade>())) {
            seen.powerups.push_back(object->position());
        } else if (IsLive(object->GetComponent<Alien>())) {
            seen.aliens.push_back(object->position());
        } else if (object->name().find("BonusAlien") != std::string::npos) {
            seen.bonusAliens.push_back(object.get());
        }
    }
    return seen;
}

std::optional<float> AutopilotController::DodgeShots(const Sightings& seen,
                                                     engine::Vec3 ship) const {
    float nearest = std::numeric_limits<float>::max();
    std::optional<float> away;
    for (engine::Vec3 shot : seen.enemyShots) {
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

std::optional<float> AutopilotController::DodgeMeteors(const Sightings& seen,
                                                       engine::Vec3 ship) const {
    float soonest = MeteorWarningSeconds;
    std::optional<float> away;
    for (const engine::SceneObject* meteor : seen.meteors) {
        engine::Vec3 at = meteor->position();
        engine::Vec3 velocity = Velocity(*meteor);
        if (velocity.y >= 0) {
            continue;
        }
        float seconds = (ship.y - at.y) / velocity.y;
        float crossing = at.x + velocity.x * seconds;
        if (seconds < 0 || seconds >= soonest || std::fabs(crossing - ship.x) > MeteorHalfWidth) {
            continue;
        }
        soonest = seconds;
        // Away from where it crosses; a meteor aimed straight at the ship is left towards the
        // side opposite the one it comes from.
        float side = crossing != ship.x ? crossing - ship.x : at.x - ship.x;
        away = side > 0 ? -1.0f : 1.0f;
    }
    return away;
}

std::optional<float> AutopilotController::PowerupToCatch(const Sightings& seen, engine::Vec3 ship) {
    std::optional<float> lowest;
    float lowestY = std::numeric_limits<float>::max();
    for (engine::Vec3 powerup : seen.powerups) {
        // One that has fallen past the ship is lost.
        if (powerup.y > ship.y - 0.2f && powerup.y < lowestY) {
            lowestY = powerup.y;
            lowest = powerup.x;
        }
    }
    return lowest;
}

std::optional<float> AutopilotController::BonusAlienLead(const Sightings& seen,
                                                         engine::Vec3 ship) const {
    for (const engine::SceneObject* bonus : seen.bonusAliens) {
        engine::Vec3 at = bonus->position();
        float lead = Velocity(*bonus).x * (at.y - ship.y) / ShotSpeed;
        float x = at.x + lead;
        bool blocked = false;
        for (engine::Vec3 alien : seen.aliens) {
            blocked = blocked || (alien.y < at.y && std::fabs(alien.x - x) < kColumnHalfWidth);
        }
        if (!blocked) {
            return x;
        }
    }
    return std::nullopt;
}

std::optional<float> AutopilotController::AlienToAimAt(const Sightings& seen, engine::Vec3 ship) {
    std::optional<float> target;
    float best = std::numeric_limits<float>::max();
    for (engine::Vec3 alien : seen.aliens) {
        // Lower aliens first, then the nearest sideways.
        float score = alien.y * 4.0f + std::fabs(alien.x - ship.x);
        if (score < best) {
            best = score;
            target = alien.x;
        }
    }
    return target;
}

float AutopilotController::Towards(float x, engine::Vec3 ship) const {
    float dx = x - ship.x;
    if (std::fabs(dx) <= AimTolerance) {
        return 0;
    }
    return dx > 0 ? 1.0f : -1.0f;
}

}  // namespace Core
