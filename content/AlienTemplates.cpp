/*
 * Turns a fixed table of alien kinds into templates whose builders fit out an empty object as a
 * complete alien. The parts know each other mostly through event channels: a hit routed on the
 * body goes to health and to the alien, and the death channel that health is given leads to the
 * remains and to removal. The gun is a child object with its own trigger and weapon, and the
 * level's tuning reaches only that trigger.
 */
#include "content/AlienTemplates.h"

#include "content/Bindings.h"
#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Tuning.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "game/Core/Alien.h"
#include "game/Core/AlienShootingController.h"
#include "game/Core/HealthComponent.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Core/WeaponComponent.h"

namespace content {

namespace {

// The strings are bare pointers that each template's builder copies and keeps, so they must
// outlive the templates, as literals do.
struct AlienKind {
    const char* name;
    const char* texture;
    engine::Color color;
};

// Row order sets the index in the returned list: the second row, Shard, becomes element 1, so a
// new kind belongs at the end.
constexpr AlienKind kKinds[] = {
    {"Glider", "alien_glider", tuning::kGliderColor},
    {"Shard", "alien_shard", tuning::kShardColor},
    {"Watcher", "alien_watcher", tuning::kWatcherColor},
};

void BuildGun(engine::SceneObject& alien, const std::shared_ptr<engine::Template>& projectile,
              const tuning::LevelTuning& level) {
    const GameAssets& assets = GameAssets::Get();
    engine::SceneObject& gun = engine::Engine::Get().CreateObject("Gun", &alien);
    gun.setLocalPosition({0, tuning::kAlienGunY, 0});
    auto& trigger = gun.AddComponent<Core::AlienShootingController>();
    trigger.AttemptsPerSecond = level.alienAttemptsPerSecond;
    trigger.Delay = tuning::kAlienShotDelay;
    trigger.MaxProbability = level.alienMaxProbability;
    auto& weapon = gun.AddComponent<Core::WeaponComponent>();
    // The weapon holds a plain pointer to the trigger, so both stand on the same gun object and
    // the trigger is added first.
    weapon.controller = &trigger;
    weapon.ProjectileTemplate = projectile;
    Listen(gun, assets.spawnDone)
        .Response.Add(&trigger, &Core::AlienShootingController::OnSpawnDone);
}

void BuildAlien(engine::SceneObject& o, const AlienKind& kind,
                const std::shared_ptr<engine::Template>& projectile,
                const std::shared_ptr<engine::Template>& explosion,
                const tuning::LevelTuning& level) {
    const GameAssets& assets = GameAssets::Get();
    o.AddComponent<engine::Sprite>(kind.texture, tuning::kAlienSize, tuning::kAlienOrder).color =
        kind.color;
    auto& animation = o.AddComponent<engine::SpriteAnimation>();
    animation.frames = tuning::kAlienFrames;
    animation.secondsPerFrame = tuning::kAlienSecondsPerFrame;
    AddSensorBody(o, tuning::kAlienOutline);
    auto& alien = o.AddComponent<Core::Alien>();
    alien.SpawnableCreatedEvent = assets.alienCreated;
    alien.SpawnableDestroyedEvent = assets.alienDestroyed;
    auto& health = o.AddComponent<Core::HealthComponent>();
    health.MaxHealth = tuning::kAlienHealth;
    health.ObjectDiedEvent = assets.alienDied;
    auto& remains = o.AddComponent<Core::InstantiateComponent>();
    remains.template_ = explosion;

    auto& hits = RouteHits(o, assets.alienClass, {assets.playerProjectileClass}, assets.alienHit);
    hits.Response.Add(&health, bind::DecreaseHealth);
    hits.Response.Add(&alien, &Core::Alien::HandleCollision);
    auto& death = Listen(o, assets.alienDied, true);
    death.Response.Add(&remains, &Core::InstantiateComponent::Instantiate);
    // The cast makes the object pointer match the class that the bound member belongs to,
    // Spawnable rather than Alien.
    death.Response.Add(static_cast<Core::Spawnable*>(&alien), bind::Destroy);
    BuildGun(o, projectile, level);
}

}  // namespace

std::vector<std::shared_ptr<engine::Template>> MakeAlienTemplates(
    std::shared_ptr<engine::Template> projectile, std::shared_ptr<engine::Template> explosion,
    const tuning::LevelTuning& level) {
    std::vector<std::shared_ptr<engine::Template>> templates;
    for (const AlienKind& kind : kKinds) {
        // Everything is captured by value because the builder outlives this call: the level is
        // copied, so later changes to the caller's do not reach these templates, and the shared
        // pointers keep the projectile and explosion alive.
        templates.push_back(std::make_shared<engine::Template>(
            kind.name, [kind, projectile, explosion, level](engine::SceneObject& o) {
                BuildAlien(o, kind, projectile, explosion, level);
            }));
    }
    return templates;
}

}  // namespace content
