/*
 * Rolls a chance at a fixed interval and, on success, creates a bonus alien at one of two spawn
 * points, reversing its speed when it starts on the right.
 */
#include "game/Core/BonusAlienSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"
#include "game/Core/LinearMotionComponent.h"

namespace Core {

void BonusAlienSpawner::OnCreate() {
    // Worked out once, so later changes to SpawnAttemptsPerSecond have no effect; 2 attempts give
    // 0.5 seconds.
    spawnRate = 1 / SpawnAttemptsPerSecond;
}

void BonusAlienSpawner::OnEnable() {
    // Enabling starts a full wait before the first roll.
    _lastSpawnAttempt = engine::Time::time();
}

void BonusAlienSpawner::Update() {
    float now = engine::Time::time();
    if (now - _lastSpawnAttempt <= spawnRate) {
        return;
    }
    _lastSpawnAttempt = now;
    if (_rnd.NextDouble() >= SpawnProb) {
        return;
    }
    Send();
}

void BonusAlienSpawner::Send() {
    bool fromTheRight = _rnd.NextDouble() > 0.5;
    const auto& point = fromTheRight ? RightSpawnPoint : LeftSpawnPoint;
    float factor = fromTheRight ? -1.0f : 1.0f;
    engine::SceneObject& alien = engine::Engine::Get().Instantiate(
        engine::Required(BonusTemplate, "BonusTemplate"),
        engine::Required(point, "the bonus alien's spawn point").position(),
        engine::Quat::Identity());
    engine::Ref<LinearMotionComponent> motion = alien.GetComponent<LinearMotionComponent>();
    LinearMotionComponent& flight = engine::Required(motion, "the bonus alien's motion");
    // The whole vector is scaled, so a vertical part would flip too.
    flight.Speed = flight.Speed * factor;
}

}  // namespace Core
