/*
 * Turns the time since the ship's last movement record into falling meteors. Each record resets
 * the clock and stores the ship's position; Update checks the clock and calls Fall, which draws a
 * template and a starting x, then turns the new meteor towards a point beside the stored position.
 */
#include "game/Core/MeteorSpawner.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"

namespace Core {

void MeteorSpawner::OnSpaceShipMoved(const Event::GameEventArgsPtr& eventArgs) {
    lastMoveTime = eventArgs->time;
    currentSpaceShipPosition = engine::Required(eventArgs->sender, "the moving ship").position();
}

engine::Vec3 MeteorSpawner::AimPoint(engine::Vec3 meteor, engine::Vec3 ship) {
    // For a ship at x 2, a meteor at 5 aims at 2.5; one at exactly 2 aims at 1.5.
    float offset = meteor.x > ship.x ? kAimOffset : -kAimOffset;
    return {ship.x + offset, ship.y, ship.z};
}

engine::Quat MeteorSpawner::DownAlong(engine::Vec3 direction) {
    // Turning by a about z takes the up axis to (-sin a, cos a); it must point along -direction.
    constexpr float kDegreesPerRadian = 57.2957795f;
    // Straight down (0, -1) gives 0 degrees; (1, -1) gives 45.
    return engine::Quat::AboutZ(std::atan2(direction.x, -direction.y) * kDegreesPerRadian);
}

void MeteorSpawner::OnStart() {
    if (MeteorTemplates.empty()) {
        // Nothing to drop: the draw would index an empty list.
        engine::Log::Error(Describe() + " has no MeteorTemplates and drops nothing");
        SetEnabled(false);
    }
}

void MeteorSpawner::OnEnable() {
    // Restarting the clock keeps time spent disabled from counting as standing still.
    lastMoveTime = engine::Time::time();
}

void MeteorSpawner::Update() {
    if (engine::Time::time() - lastMoveTime <= MaxStationaryTime || MeteorTemplates.empty()) {
        return;
    }
    Fall();
    lastMoveTime = engine::Time::time();
}

void MeteorSpawner::Fall() {
    int i = _rnd.Next(0, static_cast<int>(MeteorTemplates.size()));
    // A draw of 0.25 gives 0.25 * 12 - 6 = -3.
    float x = static_cast<float>(_rnd.NextDouble()) * (2 * kSpawnHalfWidth) - kSpawnHalfWidth;
    engine::SceneObject& meteor =
        engine::Engine::Get().Instantiate(engine::Required(MeteorTemplates[i], "a meteor template"),
                                          {x, kSpawnHeight, 0}, engine::Quat::Identity());
    engine::Vec3 d = AimPoint(meteor.position(), currentSpaceShipPosition) - meteor.position();
    meteor.setRotation(DownAlong(d));
}

}  // namespace Core
