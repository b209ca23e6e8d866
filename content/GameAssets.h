#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Core/CollisionType.h"
#include "game/Core/DesktopMovementController.h"
#include "game/Core/MockMovementController.h"
#include "game/Core/PreferencesGameSettings.h"
#include "game/Event/CollisionEvent.h"
#include "game/Event/GameEvent.h"
#include "game/Event/SkillshotEvent.h"

namespace content {

// The shared assets of the game: channels, controllers, collision classes and settings. Made once
// and kept for the whole run, as authored assets are; each scene that uses them runs their load
// hooks.
class GameAssets {
    // Every asset below, in the order made; declared first so that it exists when they are.
    std::vector<std::shared_ptr<engine::Asset>> all_;

    template <class T>
    std::shared_ptr<T> Make(const char* name) {
        auto asset = std::make_shared<T>(name);
        all_.push_back(asset);
        return asset;
    }

public:
    using Channel = std::shared_ptr<Event::GameEvent>;
    using HitChannel = std::shared_ptr<Event::CollisionEvent>;
    using Class = std::shared_ptr<Core::CollisionType>;

    static GameAssets& Get();

    // Hands every asset to the scene, so that their load hooks run when it loads.
    void UseIn(engine::Scene& scene) const;

    // The formation and its waves.
    Channel alienCreated = Make<Event::GameEvent>("AlienCreated");
    Channel alienDestroyed = Make<Event::GameEvent>("AlienDestroyed");
    Channel spawnStarted = Make<Event::GameEvent>("SpawnStarted");
    Channel spawnDone = Make<Event::GameEvent>("SpawnDone");
    Channel alienMovedDown = Make<Event::GameEvent>("AlienMovedDown");
    HitChannel alienHit = Make<Event::CollisionEvent>("AlienHit");
    Channel alienDied = Make<Event::GameEvent>("AlienDied");
    std::shared_ptr<Core::MockMovementController> alienMovement =
        Make<Core::MockMovementController>("AlienMovement");

    // The ship.
    Channel shipMoved = Make<Event::GameEvent>("ShipMoved");
    Channel shipWeaponFired = Make<Event::GameEvent>("ShipWeaponFired");
    HitChannel shipHit = Make<Event::CollisionEvent>("ShipHit");
    Channel shipHealthChanged = Make<Event::GameEvent>("ShipHealthChanged");
    Channel shipDied = Make<Event::GameEvent>("ShipDied");
    std::shared_ptr<Core::DesktopMovementController> shipSteering =
        Make<Core::DesktopMovementController>("ShipSteering");

    // Shots and their remains.
    Channel projectileCreated = Make<Event::GameEvent>("ProjectileCreated");
    Channel projectileDestroyed = Make<Event::GameEvent>("ProjectileDestroyed");
    HitChannel projectileHit = Make<Event::CollisionEvent>("ProjectileHit");
    Channel enemyProjectileMoved = Make<Event::GameEvent>("EnemyProjectileMoved");

    Channel gameOver = Make<Event::GameEvent>("GameOver");

    // The in-game screen's announcements.
    Channel gamePaused = Make<Event::GameEvent>("GamePaused");
    Channel gameUnpaused = Make<Event::GameEvent>("GameUnpaused");
    Channel gameRestarted = Make<Event::GameEvent>("GameRestarted");

    // The player's music and sound switches, as the main menu keeps them.
    std::shared_ptr<Core::GameSettings> gameSettings =
        Make<Core::PreferencesGameSettings>("GameSettings");

    // Skill events and the score.
    std::shared_ptr<Event::SkillshotEvent> skillEventDone =
        Make<Event::SkillshotEvent>("SkillEventDone");
    Channel scoreChanged = Make<Event::GameEvent>("ScoreChanged");
    // An enemy shot's hits, apart from the ship's shots' own: one shot down makes one record.
    HitChannel enemyProjectileHit = Make<Event::CollisionEvent>("EnemyProjectileHit");

    Class shipClass = Make<Core::CollisionType>("Ship");
    Class alienClass = Make<Core::CollisionType>("Alien");
    Class playerProjectileClass = Make<Core::CollisionType>("PlayerProjectile");
    Class enemyProjectileClass = Make<Core::CollisionType>("EnemyProjectile");

    // Power-ups: their hit channel names the collected power-up as sender.
    Channel upgradeCreated = Make<Event::GameEvent>("UpgradeCreated");
    Channel upgradeDestroyed = Make<Event::GameEvent>("UpgradeDestroyed");
    HitChannel upgradeHit = Make<Event::CollisionEvent>("UpgradeHit");
    Class upgradeClass = Make<Core::CollisionType>("Upgrade");

    // The bonus alien, of the aliens' collision class; its death channel names the dying bonus
    // alien as sender, as the aliens' does.
    Channel bonusAlienCreated = Make<Event::GameEvent>("BonusAlienCreated");
    Channel bonusAlienDestroyed = Make<Event::GameEvent>("BonusAlienDestroyed");
    HitChannel bonusAlienHit = Make<Event::CollisionEvent>("BonusAlienHit");
    Channel bonusAlienDied = Make<Event::GameEvent>("BonusAlienDied");

    // Meteors, which fall on a ship that stands still.
    Channel meteorCreated = Make<Event::GameEvent>("MeteorCreated");
    Channel meteorDestroyed = Make<Event::GameEvent>("MeteorDestroyed");
    HitChannel meteorHit = Make<Event::CollisionEvent>("MeteorHit");
    Class meteorClass = Make<Core::CollisionType>("Meteor");

    // The drifting decals behind the play: each goes back to its pool when it leaves the play
    // area. Every pool has an exit channel of its own, made with its scene, so that a decal
    // returns to the pool it came from.
    Class decalClass = Make<Core::CollisionType>("Decal");
    Class playAreaClass = Make<Core::CollisionType>("PlayArea");
};

}  // namespace content
