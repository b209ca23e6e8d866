/*
 * Turns one look at the live spawned objects into a steering value for the ship: a full -1 or 1, a
 * small fidget, or 0. GetDirection asks its helpers in order of urgency and the first answer wins:
 * escapes from shots and meteors return at once, while a target x must still pass the lane check
 * before the ship moves. Sightings and lanes are built anew on each call and nothing is remembered
 * between calls, so the ship can change its mind from one call to the next.
 */
#include "game/Core/AutopilotController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/ControllerDrivenMover.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Meteor.h"
#include "game/Core/Projectile.h"
#include "game/Core/Upgrade.h"

namespace Core {

namespace {

// Half the width of the column in which an alien stops a shot at the bonus alien.
constexpr float kColumnHalfWidth = 0.7f;
// A meteor this far below the ship's centre has gone by.
constexpr float kPassedBelow = 1.2f;
// The ship keeps this far out of a lane: about its travel in two frames.
constexpr float kLaneMargin = 0.3f;

// Accepts null, so the result of GetComponent can be passed straight in; a disabled component
// counts as absent.
bool IsLive(const engine::Component* component) {
    return component != nullptr && component->isActiveAndEnabled();
}

// The velocity in the world of an object flying by its linear motion.
engine::Vec3 Velocity(const engine::SceneObject& object) {
    // Speed is in the object's own frame, so the rotation turns it into world axes. An object
    // without the component counts as standing still, which makes MeteorLanes skip it and gives a
    // bonus alien no lead.
    auto* motion = object.GetComponent<LinearMotionComponent>();
    return motion != nullptr ? object.rotation().Rotate(motion->Speed) : engine::Vec3{};
}

// A falling shot is the aliens', even once the alien that fired it is gone.
bool IsEnemyShot(const engine::SceneObject& object) {
    auto* projectile = object.GetComponent<Projectile>();
    if (projectile == nullptr) {
        return false;
    }
    if (Velocity(object).y < 0) {
        return true;
    }
    // A shot that is not falling counts as hostile only while its owner still exists and itself
    // carries the alien trigger.
    engine::SceneObject* owner = projectile->Owner.tryGet();
    return owner != nullptr && owner->GetComponent<AlienShootingController>() != nullptr;
}

// Every kind of thing looked at is spawned, so only the objects of spawned things need a look,
// in the scene's order: the order their objects were made in.
std::vector<engine::SceneObject*> SpawnedObjects() {
    std::vector<engine::SceneObject*> objects;
    for (const Spawnable* spawnable : Spawnable::Existing()) {
        if (spawnable->attached()) {
            objects.push_back(&spawnable->sceneObject());
        }
    }
    // Sorting by id puts duplicates side by side, which std::unique needs to drop an object listed
    // through two Spawnables. The order matters later too: LeaveLanes and BonusAlienLead settle on
    // the first match.
    std::sort(objects.begin(), objects.end(),
              [](const engine::SceneObject* a, const engine::SceneObject* b) {
                  return a->id() < b->id();
              });
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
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
    std::vector<Lane> lanes = MeteorLanes(seen, position);
    // The lanes hold only meteors at this point.
    if (auto away = LeaveLanes(lanes, *ship)) {
        return *away;
    }
    std::optional<float> target = PowerupToCatch(seen, position);
    if (!target) {
        target = BonusAlienLead(seen, position);
    }
    if (!target) {
        target = AlienToAimAt(seen, position);
    }
    // DodgeShots found nothing, so each shot in its height band is more than DodgeHalfWidth to the
    // side. These lanes therefore only hold the ship back in Enters.
    AddShotLanes(seen, position, lanes);
    float direction = target ? Towards(*target, position) : 0;
    // A target beyond a lane waits until the shot or the meteor has gone by.
    return direction != 0 && Enters(lanes, position, direction) ? 0 : direction;
}

AutopilotController::Sightings AutopilotController::Look() {
    Sightings seen;
    for (engine::SceneObject* object : SpawnedObjects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        // The chain files an object under one heading at most. The name test comes last, so an
        // object with a live Alien component is listed as an alien even if its name would match.
        if (IsEnemyShot(*object)) {
            seen.enemyShots.push_back(object->position());
        } else if (IsLive(object->GetComponent<Meteor>())) {
            seen.meteors.push_back(object);
        } else if (IsLive(object->GetComponent<Upgrade>())) {
            seen.powerups.push_back(object->position());
        } else if (IsLive(object->GetComponent<Alien>())) {
            seen.aliens.push_back(object->position());
        } else if (IsLive(object->GetComponent<Spawnable>()) &&
                   object->name().find("BonusAlien") != std::string::npos) {
            seen.bonusAliens.push_back(object);
        }
    }
    return seen;
}

// The lowest shot inside the box around the ship decides the side. A shot 0.3 to the right gives
// -1; one exactly overhead gives 1. The box reaches 0.5 below the ship's centre, so a shot level
// with the ship still counts.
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

std::vector<AutopilotController::Lane> AutopilotController::MeteorLanes(const Sightings& seen,
                                                                        engine::Vec3 ship) const {
    std::vector<Lane> lanes;
    for (const engine::SceneObject* meteor : seen.meteors) {
        engine::Vec3 at = meteor->position();
        engine::Vec3 velocity = Velocity(*meteor);
        // One that has passed the ship, or that climbs, is no danger.
        if (velocity.y >= 0 || at.y < ship.y - kPassedBelow) {
            continue;
        }
        // Both parts are negative for a meteor above the ship: 6 units up and falling at 3 gives
        // -6 / -3 = 2 seconds. One just below the centre gives a small negative time, which passes
        // the warning test and keeps its lane in force. The check above has already ruled out a
        // zero divisor.
        float seconds = (ship.y - at.y) / velocity.y;
        if (seconds > MeteorWarningSeconds) {
            continue;
        }
        float drift = std::fabs(velocity.x / velocity.y);
        // With a sideways speed of 1.5 in that example, the centre lies 3 units along from the
        // meteor and the drift of 0.5 widens the half width from 1.4 to 1.9.
        lanes.push_back({at.x + velocity.x * seconds, MeteorHalfWidth + drift});
    }
    return lanes;
}

std::optional<float> AutopilotController::LeaveLanes(const std::vector<Lane>& lanes,
                                                     const engine::SceneObject& ship) {
    engine::Vec3 at = ship.position();
    for (const Lane& lane : lanes) {
        // Standing exactly on the edge counts as outside. The first lane that covers the ship
        // decides, even if others overlap it.
        if (std::fabs(at.x - lane.centre) >= lane.halfWidth) {
            continue;
        }
        // Out by the nearer side, unless the ship's limit stands before that edge.
        float away = at.x < lane.centre ? -1.0f : 1.0f;
        float edge = lane.centre + away * lane.halfWidth;
        if (const auto* mover = ship.GetComponent<ControllerDrivenMover>()) {
            const engine::SceneObject* limit =
                away < 0 ? mover->LeftLimit.tryGet() : mover->RightLimit.tryGet();
            // Positive when the edge lies beyond the limit in the direction of escape. With a lane
            // centred at -6, half width 1.4 and the ship at -6.5, the edge is -7.4; a left limit
            // at -7 gives 0.4, so the ship goes right instead. Without a mover or a limit the
            // nearer side stands.
            if (limit != nullptr && (edge - limit->position().x) * away > 0) {
                away = -away;
            }
        }
        return away;
    }
    return std::nullopt;
}

void AutopilotController::AddShotLanes(const Sightings& seen, engine::Vec3 ship,
                                       std::vector<Lane>& lanes) const {
    for (engine::Vec3 shot : seen.enemyShots) {
        float dy = shot.y - ship.y;
        // The same height band as in DodgeShots; keep the two in step.
        if (dy >= -0.5f && dy <= DodgeHeight) {
            lanes.push_back({shot.x, DodgeHalfWidth});
        }
    }
}

bool AutopilotController::Enters(const std::vector<Lane>& lanes, engine::Vec3 ship,
                                 float direction) {
    for (const Lane& lane : lanes) {
        // For a full step this is the distance to the lane's near edge. A ship at 1 going right
        // towards a lane at 2 with half width 0.9 has a gap of 0.1 and is held; going left, the
        // gap is -1.9 and it is free. A negative gap also covers a ship already inside, which must
        // be able to move out.
        float gap = (lane.centre - ship.x) * direction - lane.halfWidth;
        if (gap >= 0 && gap < kLaneMargin) {
            return true;
        }
    }
    return false;
}

// The lowest power-up wins, as it has the least time left, however far to the side it is.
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
        // The climb time of a shot multiplied by the alien's sideways speed: 8 units up at a shot
        // speed of 16 takes 0.5 seconds, so an alien flying at 3 is led by 1.5.
        float lead = Velocity(*bonus).x * (at.y - ship.y) / ShotSpeed;
        float x = at.x + lead;
        bool blocked = std::fabs(x - ship.x) > BonusReach;
        for (engine::Vec3 alien : seen.aliens) {
            // Tested around the lead point rather than the bonus alien itself, since that is where
            // the shot will climb.
            blocked = blocked || (alien.y < at.y && std::fabs(alien.x - x) < kColumnHalfWidth);
        }
        if (!blocked) {
            return x;
        }
    }
    return std::nullopt;
}

// One unit of height weighs as much as four sideways: an alien at height 2 and 3 units away scores
// 11 and beats one at height 3 straight overhead, which scores 12.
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
        // The fraction of the current second picks the side: 12.3 gives Fidget, 12.7 gives
        // -Fidget.
        return std::fmod(engine::Time::time(), 1.0f) < 0.5f ? Fidget : -Fidget;
    }
    return dx > 0 ? 1.0f : -1.0f;
}

}  // namespace Core
