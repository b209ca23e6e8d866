/*
 * Makes the two power-up templates, each a name with a function that dresses a fresh object as
 * that power-up. A shared helper adds the picture, the body, the fall and both ways to go, then
 * hands back the concrete component so that a kind can set fields of its own. Those fields are
 * filled in while the object is being built.
 */
#include "content/PowerupTemplates.h"

#include "content/Bindings.h"
#include "content/Collisions.h"
#include "content/GameAssets.h"
#include "content/Tuning.h"
#include "engine/render/Sprite.h"
#include "game/Core/DestroyByBoundary.h"
#include "game/Core/LinearMotionComponent.h"
#include "game/Core/UpgradeHP.h"
#include "game/Core/UpgradeRapidFire.h"

namespace content {

namespace {

constexpr engine::Vec2 kPowerupSize{0.8f, 0.8f};

// Kind has to be a Core::Upgrade and a Core::Spawnable: the two hit responses are bound through
// those bases.
template <class Kind>
Kind& BuildPowerup(engine::SceneObject& o, const char* texture, float weight) {
    const GameAssets& assets = GameAssets::Get();
    o.AddComponent<engine::Sprite>(texture, kPowerupSize, 12);
    AddSensorBody(o, kPowerupSize);
    auto& upgrade = o.AddComponent<Kind>();
    upgrade.Probability = weight;
    upgrade.SpawnableCreatedEvent = assets.upgradeCreated;
    upgrade.SpawnableDestroyedEvent = assets.upgradeDestroyed;
    o.AddComponent<Core::LinearMotionComponent>().Speed = {0, -tuning::kUpgradeFallSpeed, 0};
    o.AddComponent<Core::DestroyByBoundary>();
    auto& hits = RouteHits(o, assets.upgradeClass, {assets.shipClass}, assets.upgradeHit);
    // Collecting is added ahead of the removal, so the effect is asked for while the power-up is
    // still in place.
    hits.Response.Add(static_cast<Core::Upgrade*>(&upgrade), &Core::Upgrade::OnCollected);
    hits.Response.Add(static_cast<Core::Spawnable*>(&upgrade), bind::Destroy);
    return upgrade;
}

}  // namespace

std::vector<std::shared_ptr<engine::Template>> MakeUpgradeTemplates() {
    auto life = std::make_shared<engine::Template>("1 Up", [](engine::SceneObject& o) {
        BuildPowerup<Core::UpgradeHP>(o, "powerup_life", tuning::kExtraLifeWeight);
    });
    auto rapid = std::make_shared<engine::Template>("Rapid Fire", [](engine::SceneObject& o) {
        auto& upgrade =
            BuildPowerup<Core::UpgradeRapidFire>(o, "powerup_rapid", tuning::kRapidFireWeight);
        upgrade.UpgradeStep = tuning::kRapidFireStep;
        upgrade.MinReloadTime = tuning::kMinReloadSeconds;
    });
    return {life, rapid};
}

}  // namespace content
