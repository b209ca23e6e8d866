/*
 * Builds the marching formation, the spawner that fills it with waves and the boundary of the
 * field. The formation and the spawner talk through shared channels: the start of a wave switches
 * the marching off, its end switches it on again, and aliens are reported to the controller as
 * they come and go. The formation has to be built first, because the spawner takes it as the
 * parent of its aliens. Pace and alien types follow the level, while grid and positions are the
 * same for all levels.
 */
#include "content/FormationBuilder.h"

#include "content/Bindings.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/Marker.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/physics/BoxCollider.h"
#include "game/Core/AlienController.h"
#include "game/Core/ClassicSpawner.h"
#include "game/Core/CollisionComponent.h"
#include "game/SpawnEffect/ClassicAppearEffect.h"
#include "game/SpawnEffect/ClassicAppearStrategy.h"
#include "game/SpawnEffect/ColumnAppearStrategy.h"
#include "game/SpawnEffect/FadeInAppearEffect.h"
#include "game/SpawnEffect/FlyInAppearEffect.h"
#include "game/SpawnEffect/RandomAppearStrategy.h"
#include "game/SpawnEffect/ScaleAppearEffect.h"

namespace content {

using engine::SceneObject;

namespace {

// The appear logic stands below the spawner, where it looks for it.
void BuildAppearLogic(engine::Scene& scene, SceneObject& spawner) {
    // Strategies and effects are kept on two separate children, and nothing here ties a strategy
    // to a particular effect.
    SceneObject& strategies = scene.CreateObject("AppearStrategies", &spawner);
    strategies.AddComponent<SpawnEffect::ClassicAppearStrategy>();
    strategies.AddComponent<SpawnEffect::ColumnAppearStrategy>();
    strategies.AddComponent<SpawnEffect::RandomAppearStrategy>();
    SceneObject& effects = scene.CreateObject("AppearEffects", &spawner);
    effects.AddComponent<SpawnEffect::ClassicAppearEffect>();
    effects.AddComponent<SpawnEffect::FadeInAppearEffect>();
    effects.AddComponent<SpawnEffect::FlyInAppearEffect>();
    effects.AddComponent<SpawnEffect::ScaleAppearEffect>();
}

}  // namespace

SceneObject& BuildFormation(engine::Scene& scene, SceneObject* parent,
                            const tuning::LevelTuning& level) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& formation = scene.CreateObject("Formation", parent);
    auto& controller = formation.AddComponent<Core::AlienController>();
    controller.StepSize = tuning::kStepSize;
    controller.Delay = level.stepDelay;
    controller.MinDelay = level.minStepDelay;
    controller.AlienMockMovementController = assets.alienMovement;
    // The markers mirror each other about x = 0. They are not made below the formation, so they
    // stay in place while it marches between them.
    controller.LeftLimit = &Marker(scene, "AlienLeftLimit", {-tuning::kAlienLimitX, 0, 0});
    controller.RightLimit = &Marker(scene, "AlienRightLimit", {tuning::kAlienLimitX, 0, 0});
    controller.AlienMovedDownEvent = assets.alienMovedDown;
    // The formation stands still while a wave appears, so the wave is in its grid when in place.
    Listen(formation, assets.spawnStarted)
        .Response.Add(&controller, bind::SetEnabled(controller, false));
    auto& spawnDone = Listen(formation, assets.spawnDone);
    // Enabling is added ahead of OnSpawnDone, so that handlers run in this order find the
    // controller switched on when the wave is handled.
    spawnDone.Response.Add(&controller, bind::SetEnabled(controller, true));
    spawnDone.Response.Add(&controller, &Core::AlienController::OnSpawnDone);
    Listen(formation, assets.alienCreated)
        .Response.Add(&controller, &Core::AlienController::OnAlienCreated);
    // OnAlienKilled answers alienDestroyed, not the separate alienDied channel, so connecting it
    // to the other one would change when the controller hears of a loss.
    Listen(formation, assets.alienDestroyed)
        .Response.Add(&controller, &Core::AlienController::OnAlienKilled);
    return formation;
}

SceneObject& BuildWaveSpawner(engine::Scene& scene, SceneObject& formation,
                              std::vector<std::string> waves, SceneObject* parent,
                              Core::Difficulty level) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& host = scene.CreateObject("AlienSpawner", parent);
    auto& spawner = host.AddComponent<Core::ClassicSpawner>();
    spawner.SpawnStartedEvent = assets.spawnStarted;
    spawner.SpawnDoneEvent = assets.spawnDone;
    // The level here is a Difficulty, while BuildFormation takes a LevelTuning. The caller picks
    // both, and nothing here checks that they belong together.
    spawner.AlienTemplates = Templates::Get().AliensFor(level);
    // The waves come by value and are moved into the spawner, so the parameter must not be read
    // after this line.
    spawner.Pattern = std::move(waves);
    spawner.SpawnPoint = &Marker(scene, "SpawnPoint", tuning::kSpawnPoint);
    // The aliens become children of the formation, so moving that one object carries the whole
    // wave.
    spawner.AlienParent = &formation;
    spawner.Delay = tuning::kAppearDelay;
    // x is the number of columns and y the number of rows, so a grid of 8 by 5 has x = 8 and y =
    // 5.
    spawner.x = tuning::kColumns;
    spawner.y = tuning::kRows;
    BuildAppearLogic(scene, host);
    return host;
}

void BuildPlayArea(engine::Scene& scene) {
    SceneObject& area = scene.CreateObject("PlayArea");
    // The tag differs from the object's name, and code that looks the area up by tag depends on
    // this exact spelling.
    area.setTag("ActionBoundary");
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.setSize(tuning::kPlayAreaSize);
    // A sensor reports what enters and leaves without stopping it. A solid box would hold shots
    // and decals at the edge.
    box.setIsSensor(true);
    area.AddComponent<Core::CollisionComponent>().CollisionType = GameAssets::Get().playAreaClass;
}

}  // namespace content
