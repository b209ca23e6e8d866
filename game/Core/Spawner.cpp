/*
 * Recycles decals through a first-in, first-out pool. OnCreate fills it with inactive children,
 * PhysicsUpdate takes the front one and activates it, and the exit event resets a decal and
 * appends it again.
 */
#include "game/Core/Spawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Required.h"
#include "engine/core/Time.h"

namespace Core {

void Spawner::OnDecalCollisionExit(const Event::GameEventArgsPtr& args) {
    engine::SceneObject& decal = engine::Required(args->sender, "the returning decal");
    decal.SetActive(false);
    decal.setPosition(sceneObject().position());
    decal.setRotation(engine::Quat::Identity());
    decal.setLocalScale(scale);
    pool.emplace_back(&decal);
}

void Spawner::OnCreate() {
    pool.clear();
    for (int i = 0; i < poolSize; ++i) {
        engine::SceneObject& decal = MakeDecal();
        decal.SetActive(false);
        pool.emplace_back(&decal);
    }
}

void Spawner::PhysicsUpdate() {
    float now = engine::Time::time();
    if (now - lastSpawn < cooldown) {
        return;
    }
    // The clock restarts before the draw, so a failed draw also costs a full cooldown: with
    // cooldown 2 and probability 0.5, a release comes about every 4 seconds on average.
    lastSpawn = now;
    if (engine::Random::Range(0.0f, 1.0f) >= probability) {
        return;
    }
    // A decal that something else destroyed is gone for good: it leaves the pool unseen.
    while (!pool.empty() && !pool.front().exists()) {
        pool.pop_front();
    }
    if (pool.empty()) {
        // Unlike the decals made in OnCreate, this one is not deactivated, so making it is already
        // the release.
        MakeDecal();
        return;
    }
    engine::SceneObject* decal = pool.front().get();
    pool.pop_front();
    decal->SetActive(true);
}

engine::SceneObject& Spawner::MakeDecal() {
    return engine::Engine::Get().Instantiate(engine::Required(template_, "template"),
                                             sceneObject().position(), engine::Quat::Identity(),
                                             &sceneObject());
}

}  // namespace Core
