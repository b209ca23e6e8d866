#pragma once

#include <memory>

#include "engine/core/Scene.h"
#include "game/Core/CollisionType.h"
#include "game/Core/DesktopMovementController.h"
#include "game/Core/MockMovementController.h"
#include "game/Event/CollisionEvent.h"
#include "game/Event/GameEvent.h"

namespace content {

// The shared assets of the game: channels, controllers and collision classes. Made once and kept
// for the whole run, as authored assets are; each scene that uses them runs their load hooks.
struct GameAssets {
    using Channel = std::shared_ptr<Event::GameEvent>;
    using HitChannel = std::shared_ptr<Event::CollisionEvent>;
    using Class = std::shared_ptr<Core::CollisionType>;

    static GameAssets& Get();

    // Hands every asset to the scene, so that their load hooks run when it loads.
    void UseIn(engine::Scene& scene) const;

    // The formation and its waves.
    Channel alienCreated = Make("AlienCreated");
    Channel alienDestroyed = Make("AlienDestroyed");
    Channel spawnStarted = Make("SpawnStarted");
    Channel spawnDone = Make("SpawnDone");
    Channel alienMovedDown = Make("AlienMovedDown");
    HitChannel alienHit = MakeHit("AlienHit");
    Channel alienDied = Make("AlienDied");
    std::shared_ptr<Core::MockMovementController> alienMovement =
        std::make_shared<Core::MockMovementController>("AlienMovement");

    // The ship.
    Channel shipMoved = Make("ShipMoved");
    Channel shipWeaponFired = Make("ShipWeaponFired");
    HitChannel shipHit = MakeHit("ShipHit");
    Channel shipHealthChanged = Make("ShipHealthChanged");
    Channel shipDied = Make("ShipDied");
    std::shared_ptr<Core::DesktopMovementController> shipSteering =
        std::make_shared<Core::DesktopMovementController>("ShipSteering");

    // Shots and their remains.
    Channel projectileCreated = Make("ProjectileCreated");
    Channel projectileDestroyed = Make("ProjectileDestroyed");
    HitChannel projectileHit = MakeHit("ProjectileHit");
    Channel enemyProjectileMoved = Make("EnemyProjectileMoved");

    Channel gameOver = Make("GameOver");

    Class shipClass = MakeClass("Ship");
    Class alienClass = MakeClass("Alien");
    Class playerProjectileClass = MakeClass("PlayerProjectile");
    Class enemyProjectileClass = MakeClass("EnemyProjectile");

private:
    static Channel Make(const char* name) { return std::make_shared<Event::GameEvent>(name); }
    static HitChannel MakeHit(const char* name) {
        return std::make_shared<Event::CollisionEvent>(name);
    }
    static Class MakeClass(const char* name) { return std::make_shared<Core::CollisionType>(name); }
};

}  // namespace content
