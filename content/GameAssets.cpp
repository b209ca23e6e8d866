#include "content/GameAssets.h"

namespace content {

GameAssets& GameAssets::Get() {
    static GameAssets assets;
    return assets;
}

void GameAssets::UseIn(engine::Scene& scene) const {
    for (const std::shared_ptr<engine::Asset>& asset :
         std::initializer_list<std::shared_ptr<engine::Asset>>{alienCreated,
                                                               alienDestroyed,
                                                               spawnStarted,
                                                               spawnDone,
                                                               alienMovedDown,
                                                               alienHit,
                                                               alienDied,
                                                               alienMovement,
                                                               shipMoved,
                                                               shipWeaponFired,
                                                               shipHit,
                                                               shipHealthChanged,
                                                               shipDied,
                                                               shipSteering,
                                                               projectileCreated,
                                                               projectileDestroyed,
                                                               projectileHit,
                                                               enemyProjectileMoved,
                                                               gameOver,
                                                               shipClass,
                                                               alienClass,
                                                               playerProjectileClass,
                                                               enemyProjectileClass}) {
        scene.Use(asset);
    }
}

}  // namespace content
