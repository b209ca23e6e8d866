#include "game/Manager/AlienSpawnManager.h"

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
    int before = alienCount--;
    if (before == 1) {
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
