/*
 * Makes the templates for the player's shot, the enemy's shot and the explosion. Both shots come
 * from one helper and differ in look, direction, the classes they hit and the channel that
 * announces the hit. A shot has three ways to go: a hit, the edge of the play area or the end of
 * its lifetime. The explosion has no body and simply times out.
 */
#include "content/ShotTemplates.h"

#include "content/Bindings.h"
#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Tuning.h"
#include "engine/platform/AudioAssets.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "engine/render/Sprite.h"
#include "game/Core/DestroyByBoundary.h"
#include "game/Core/DestroyByTime.h"
#include "game/Core/Explosion.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/Projectile.h"

namespace content {

namespace {

struct ShotLook {
    const char* texture;
    engine::Vec2 size;
    engine::Color color;
};

// A shot: it flies along its own axes, leaves with the play area, and goes on its first hit,
// which it announces on `hitChannel`.
Core::Projectile& BuildShot(engine::SceneObject& o, const ShotLook& look, float speed,
                            const GameAssets::Class& own,
                            std::vector<GameAssets::Class> collidesWith,
                            const GameAssets::HitChannel& hitChannel) {
    const GameAssets& assets = GameAssets::Get();
    auto& sprite = o.AddComponent<engine::Sprite>(look.texture, look.size, tuning::kShotOrder);
    sprite.color = look.color;
    // The body is the picture's size scaled on each axis by its share, so a share of 0.5 on x
    // would give a body half as wide as the picture. Changing a shot's size therefore changes what
    // it hits.
    AddSensorBody(
        o, {look.size.x * tuning::kShotOutlineShare.x, look.size.y * tuning::kShotOutlineShare.y});
    auto& projectile = o.AddComponent<Core::Projectile>();
    projectile.SpawnableCreatedEvent = assets.projectileCreated;
    projectile.SpawnableDestroyedEvent = assets.projectileDestroyed;
    auto& motion = o.AddComponent<Core::LinearMotionComponent>();
    // The sign sets the direction: the player's shot passes a positive speed and the enemy's a
    // negative one. Since the axes are the shot's own, turning the object turns its path too.
    motion.Speed = {0, speed, 0};
    o.AddComponent<Core::DestroyByBoundary>();
    // The time limit ends a shot even if neither a hit nor the boundary has done so.
    o.AddComponent<Core::DestroyByTime>().timeToDestroy = tuning::kShotLifetimeSeconds;
    RouteHits(o, own, std::move(collidesWith), hitChannel)
        .Response.Add(static_cast<Core::Spawnable*>(&projectile), bind::Destroy);
    return projectile;
}

}  // namespace

// The player's shots hit aliens, enemy shots and meteors, but not the ship that fires them.
std::shared_ptr<engine::Template> MakePlayerProjectile() {
    return std::make_shared<engine::Template>("PlayerProjectile", [](engine::SceneObject& o) {
        const GameAssets& assets = GameAssets::Get();
        BuildShot(
            o, {"player_projectile", tuning::kPlayerProjectileSize, tuning::kPlayerProjectileColor},
            tuning::kProjectileSpeed, assets.playerProjectileClass,
            {assets.alienClass, assets.enemyProjectileClass, assets.meteorClass},
            assets.projectileHit);
    });
}

// Enemy shots hit the ship and the player's shots, and pass through aliens and meteors. When two
// opposing shots meet, both lists name the other side, so each shot goes and announces the hit on
// its own channel.
std::shared_ptr<engine::Template> MakeEnemyProjectile() {
    return std::make_shared<engine::Template>("EnemyProjectile", [](engine::SceneObject& o) {
        const GameAssets& assets = GameAssets::Get();
        BuildShot(o,
                  {"enemy_projectile", tuning::kEnemyProjectileSize, tuning::kEnemyProjectileColor},
                  -tuning::kEnemyProjectileSpeed, assets.enemyProjectileClass,
                  {assets.shipClass, assets.playerProjectileClass}, assets.enemyProjectileHit);
        // The helper has just added the motion component, so the lookup finds it. Only enemy shots
        // announce their movement: the skill detector listens to this channel for its dodge rules,
        // which would fall silent without it.
        o.GetComponent<Core::LinearMotionComponent>()->ObjectMovedEvent =
            assets.enemyProjectileMoved;
    });
}

std::shared_ptr<engine::Template> MakeExplosion() {
    // Read once: every explosion shares the clip.
    std::shared_ptr<engine::AudioClip> sound = engine::AudioAssets::Clip("explosion");
    // The lambda keeps its own reference to the clip, so the sound lives as long as the template
    // does.
    return std::make_shared<engine::Template>("Explosion", [sound](engine::SceneObject& o) {
        auto& sprite = o.AddComponent<engine::Sprite>("explosion", tuning::kExplosionSize,
                                                      tuning::kExplosionOrder);
        sprite.color = tuning::kExplosionColor;
        o.AddComponent<engine::AudioSource>().setClip(sound);
        o.AddComponent<Core::Explosion>();
        // This is the explosion's only removal here, so the time also bounds how long its audio
        // source exists.
        o.AddComponent<Core::DestroyByTime>().timeToDestroy = tuning::kExplosionSeconds;
    });
}

}  // namespace content
