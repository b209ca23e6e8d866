/*
 * Sets up the spawners of power-ups, bonus aliens and meteors, and connects a run summary to the
 * channels that report them. The builders only hand over templates, places and rates, and spawn
 * nothing themselves. The power-up rates and the meteors' waiting time come from the level, while
 * the bonus alien's rates are the same for all levels.
 */
#include "content/HazardBuilder.h"

#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Marker.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "game/Core/BonusAlienSpawner.h"
#include "game/Core/MeteorSpawner.h"
#include "game/Core/UpgradeSpawner.h"

namespace content {

using engine::SceneObject;

void BuildPowerups(engine::Scene& scene, const tuning::LevelTuning& level) {
    SceneObject& host = scene.CreateObject("PowerupSpawner");
    auto& spawner = host.AddComponent<Core::UpgradeSpawner>();
    // Both limits share one height and mirror each other about x = 0: a half width of 5 gives a
    // level line from -5 to 5 for the drops.
    spawner.LeftLimit = &Marker(scene, "PowerupLeftLimit",
                                {-tuning::kUpgradeDropHalfWidth, tuning::kUpgradeDropY, 0});
    spawner.RightLimit = &Marker(scene, "PowerupRightLimit",
                                 {tuning::kUpgradeDropHalfWidth, tuning::kUpgradeDropY, 0});
    spawner.UpgradeTemplates = Templates::Get().upgrades;
    spawner.SpawnAttemptsPerSecond = level.upgradeAttemptsPerSecond;
    spawner.SpawnProb = level.upgradeSpawnProb;
}

void BuildHazards(engine::Scene& scene, const tuning::LevelTuning& level) {
    SceneObject& bonusHost = scene.CreateObject("BonusAlienSpawner");
    auto& bonus = bonusHost.AddComponent<Core::BonusAlienSpawner>();
    bonus.BonusTemplate = Templates::Get().bonusAlien;
    // The two entries stand at the same height on opposite sides, so the bonus alien can come in
    // from either.
    bonus.LeftSpawnPoint = &Marker(scene, "BonusAlienLeftEntry",
                                   {-tuning::kBonusAlienEntryX, tuning::kBonusAlienY, 0});
    bonus.RightSpawnPoint = &Marker(scene, "BonusAlienRightEntry",
                                    {tuning::kBonusAlienEntryX, tuning::kBonusAlienY, 0});
    bonus.SpawnAttemptsPerSecond = tuning::kBonusAttemptsPerSecond;
    bonus.SpawnProb = tuning::kBonusSpawnProb;

    SceneObject& meteorHost = scene.CreateObject("MeteorSpawner");
    auto& meteors = meteorHost.AddComponent<Core::MeteorSpawner>();
    meteors.MeteorTemplates = Templates::Get().meteors;
    meteors.MaxStationaryTime = level.maxStationarySeconds;
    // The spawner learns of the ship's moves only through this listener. Without it, a moving ship
    // would look to the spawner like one that stands still.
    Listen(meteorHost, GameAssets::Get().shipMoved)
        .Response.Add(&meteors, &Core::MeteorSpawner::OnSpaceShipMoved);
}

// The listeners live on the host but call into the summary, so the summary has to be there for as
// long as they can be raised.
void CountHazards(SceneObject& host, Diagnostics::RunSummary& summary) {
    const GameAssets& assets = GameAssets::Get();
    using S = Diagnostics::RunSummary;
    Listen(host, assets.upgradeCreated).Response.Add(&summary, &S::OnUpgradeCreated);
    // Hit channels are CollisionEvents and need the matching listener type, named here and for the
    // meteors' hits. The other channels are plain GameEvents and use the default.
    Listen<Event::CollisionEventListener>(host, assets.upgradeHit)
        .Response.Add(&summary, &S::OnUpgradeCollected);
    Listen(host, assets.bonusAlienCreated).Response.Add(&summary, &S::OnBonusAlienCreated);
    // Deaths are taken from bonusAlienDied, not from bonusAlienDestroyed, which is a channel of
    // its own and is not counted here.
    Listen(host, assets.bonusAlienDied).Response.Add(&summary, &S::OnBonusAlienDied);
    Listen(host, assets.meteorCreated).Response.Add(&summary, &S::OnMeteorCreated);
    Listen<Event::CollisionEventListener>(host, assets.meteorHit)
        .Response.Add(&summary, &S::OnMeteorHit);
}

}  // namespace content
