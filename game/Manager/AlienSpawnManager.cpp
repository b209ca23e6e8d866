#include "game/Manager/AlienSpawnManager.h"

#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "game/Core/IEnemySpawner.h"

namespace Manager {

void AlienSpawnManager::OnStart() {
    SpawnWave();
}

void AlienSpawnManager::OnAlienCreated(const Event::GameEventArgsPtr&) {
    ++alienCount;
}

void AlienSpawnManager::OnAlienDestroyed(const Event::GameEventArgsPtr&) {
    // An alien that was never counted (one destroyed before it started) must not push the count
    // below zero, or the last death of a later wave would no longer bring it back to zero.
    if (alienCount == 0) {
        if (!reportedUncounted) {
            reportedUncounted = true;
            engine::Log::Warning(Describe() +
                                 ": an alien it never counted was destroyed; the count stays at 0");
        }
        return;
    }
    if (--alienCount == 0) {
        SpawnWave();
    }
}

void AlienSpawnManager::SpawnWave() {
    engine::SceneObject& spawner = engine::Required(Spawner, "Spawner");
    auto* waves = spawner.GetComponent<Core::IEnemySpawner>();
    if (waves == nullptr) {
        throw engine::MissingReference("the Spawner object carries no IEnemySpawner");
    }
    waves->SpawnAliens();
}

}  // namespace Manager
