/*
 * Assembles a whole game: it reads the waves, gathers the saved level and its tuning, then calls
 * the builders in turn. Parts meet mainly through shared channels in GameAssets, while direct
 * links such as formation, ship and score are passed from one builder to the next, which fixes
 * their order. The ship's controller is chosen before the ship is built, as player steering or an
 * autopilot. An optional run summary listens to the same channels and is built last, when the ship
 * and score it points at exist.
 */
#include "content/PlayScene.h"

#include "content/Bindings.h"
#include "content/EffectsBuilder.h"
#include "content/FormationBuilder.h"
#include "content/GameAssets.h"
#include "content/HazardBuilder.h"
#include "content/InGameScreenBuilder.h"
#include "content/LevelTuning.h"
#include "content/Listen.h"
#include "content/Marker.h"
#include "content/MusicBuilder.h"
#include "content/ScoreFactsBuilder.h"
#include "content/ShipBuilder.h"
#include "content/SkillshotBuilder.h"
#include "content/StarFieldBuilder.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "content/WaveFile.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "game/Core/AlienController.h"
#include "game/Core/AutopilotController.h"
#include "game/Core/ClassicSpawner.h"
#include "game/Core/CollisionComponent.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/GameController.h"
#include "game/Core/GameOverController.h"
#include "game/Core/GlobalTime.h"
#include "game/Core/SettingsReader.h"
#include "game/Diagnostics/RunSummary.h"
#include "game/Event/SkillshotEventListener.h"
#include "game/Manager/AlienSpawnManager.h"
#include "game/SpawnEffect/ClassicAppearEffect.h"
#include "game/SpawnEffect/ClassicAppearStrategy.h"
#include "game/SpawnEffect/ColumnAppearStrategy.h"
#include "game/SpawnEffect/FadeInAppearEffect.h"
#include "game/SpawnEffect/FlyInAppearEffect.h"
#include "game/SpawnEffect/RandomAppearStrategy.h"
#include "game/SpawnEffect/ScaleAppearEffect.h"

namespace content {

namespace {

using engine::SceneObject;

// The manager holds the spawner's object and hears aliens created and destroyed whichever object
// raised the event, as Listen filters by sender only on request.
void BuildWaves(engine::Scene& scene, SceneObject& formation, std::vector<std::string> waves,
                Core::Difficulty level) {
    const GameAssets& assets = GameAssets::Get();
    // The wave list is moved on, so `waves` must not be read after this call.
    SceneObject& host = BuildWaveSpawner(scene, formation, std::move(waves), nullptr, level);
    SceneObject& managerHost = scene.CreateObject("SpawnManager");
    auto& manager = managerHost.AddComponent<Manager::AlienSpawnManager>();
    manager.Spawner = &host;
    Listen(managerHost, assets.alienCreated)
        .Response.Add(&manager, &Manager::AlienSpawnManager::OnAlienCreated);
    Listen(managerHost, assets.alienDestroyed)
        .Response.Add(&manager, &Manager::AlienSpawnManager::OnAlienDestroyed);
}

void BuildGameOver(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Get();
    // One object is both the drawn line and the position handed to the game-over controller, so
    // moving it moves both.
    SceneObject& line = Marker(scene, "InvasionLine", {0, tuning::kInvasionLineY, 0});
    // Centred on x = 0, twice the limit reaches from -kAlienLimitX to +kAlienLimitX.
    engine::Vec2 size{2 * tuning::kAlienLimitX, tuning::kInvasionLineThickness};
    line.AddComponent<engine::Sprite>("", size, tuning::kInvasionLineOrder).color =
        tuning::kInvasionLineColor;
    SceneObject& host = scene.CreateObject("GameOver");
    auto& gameOver = host.AddComponent<Core::GameOverController>();
    gameOver.GameOverEvent = assets.gameOver;
    gameOver.GameOverPosition = &line;
    // Two events can lead to game over: an alien's move down, judged against the line, and the
    // ship's death.
    Listen(host, assets.alienMovedDown)
        .Response.Add(&gameOver, &Core::GameOverController::OnAlienMoved);
    Listen(host, assets.shipDied)
        .Response.Add(&gameOver, &Core::GameOverController::OnSpaceShipKilled);
}

// Our own bookkeeping for --summary and --until-game-over, heard like any other listener.
void BuildRunSummary(engine::Scene& scene, const PlaySceneOptions& options, Core::IntValue& score,
                     SceneObject& ship, Core::Difficulty level) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& host = scene.CreateObject("RunSummary");
    auto& summary = host.AddComponent<Diagnostics::RunSummary>();
    // Every game is counted afresh.
    *options.counts = Diagnostics::RunCounts{};
    summary.Counts = options.counts;
    summary.QuitOnGameOver = options.quitOnGameOver;
    summary.ScoreHolder = &score;
    // The starting health is written here, so that the count is right before the first health
    // change is heard.
    summary.Counts->shipHealth = tuning::kShipLives;
    summary.Counts->difficulty = Core::DifficultyName(level);
    // Searches the ship and its children, so the ship must be fully built by now.
    summary.ShipReload = ship.GetComponentInChildren<Core::DisableComponent>();
    using S = Diagnostics::RunSummary;
    Listen(host, assets.spawnStarted).Response.Add(&summary, &S::OnSpawnStarted);
    Listen(host, assets.alienDied).Response.Add(&summary, &S::OnAlienDied);
    Listen(host, assets.shipWeaponFired).Response.Add(&summary, &S::OnShipWeaponFired);
    Listen(host, assets.projectileCreated).Response.Add(&summary, &S::OnProjectileCreated);
    Listen<Event::CollisionEventListener>(host, assets.shipHit)
        .Response.Add(&summary, &S::OnShipHit);
    Listen(host, assets.shipHealthChanged).Response.Add(&summary, &S::OnShipHealthChanged);
    Listen(host, assets.shipDied).Response.Add(&summary, &S::OnShipDied);
    Listen(host, assets.gameOver).Response.Add(&summary, &S::OnGameOver);
    Listen<Event::SkillshotEventListener>(host, assets.skillEventDone)
        .Response.Add(&summary, &S::OnSkillEventDone);
    Listen(host, assets.scoreChanged).Response.Add(&summary, &S::OnScoreChanged);
    CountHazards(host, summary);
}

// Gives the ship its steering. Player steering is the shared asset; an autopilot is made new for
// each scene and handed to the scene, which returns it for the settings below.
std::shared_ptr<Core::MovementController> ShipController(engine::Scene& scene,
                                                         const PlaySceneOptions& options) {
    if (!options.autopilot) {
        return GameAssets::Get().shipSteering;
    }
    auto autopilot = scene.Use(std::make_shared<Core::AutopilotController>("Autopilot"));
    autopilot->Idle = options.autopilotIdle;
    // Taken from the tuning, so that the autopilot follows a change in projectile speed.
    autopilot->ShotSpeed = tuning::kProjectileSpeed;
    return autopilot;
}

}  // namespace

void BuildPlayScene(engine::Scene& scene, const PlaySceneOptions& options) {
    // An empty option means the bundled file. The column count and the number of alien templates
    // are passed along so that the waves can be checked against them.
    std::optional<std::vector<std::string>> waves =
        PlayableWaves(options.wavesFile.empty() ? AssetPath("waves/waves.txt") : options.wavesFile,
                      tuning::kColumns, static_cast<int>(Templates::Get().aliens.size()));
    // Without usable waves nothing is built: the caller's callback, if there is one, runs first,
    // then the engine is told to quit.
    if (!waves) {
        if (options.cannotStart) {
            options.cannotStart();
        }
        engine::Engine::Get().Quit();
        return;
    }
    GameAssets::Get().UseIn(scene);
    // The level is the player's choice when the game starts; a change in the menu counts from
    // the next game on.
    Core::Difficulty level = Core::SavedDifficulty();
    const tuning::LevelTuning& levelTuning = TuningFor(level);
    // The animation clock of the materials: exactly one, so that it runs at game speed.
    scene.CreateObject("GlobalTime").AddComponent<Core::GlobalTime>();
    SceneObject& flow = scene.CreateObject("GameController");
    flow.AddComponent<Core::GameController>();
    flow.AddComponent<Core::SettingsReader>(GameAssets::Get().gameSettings);
    BuildPlayArea(scene);
    BuildStarField(scene);
    SceneObject& formation = BuildFormation(scene, nullptr, levelTuning);
    BuildWaves(scene, formation, std::move(*waves), level);
    BuildPowerups(scene, levelTuning);
    BuildHazards(scene, levelTuning);
    auto controller = ShipController(scene, options);
    SceneObject& ship = BuildShip(scene, controller);
    // Ship and autopilot need each other: the ship is built with the controller, so the autopilot
    // learns its ship only now. With player steering the cast gives null and nothing is set.
    if (auto* autopilot = dynamic_cast<Core::AutopilotController*>(controller.get())) {
        autopilot->Ship = &ship;
    }
    BuildGameOver(scene);
    Core::IntValue& score = BuildSkillsAndScore(scene, ship);
    BuildInGameScreen(scene, score);
    BuildScoreFacts(scene, level);
    BuildPlayEffects(scene, ship);
    BuildPlayMusic(scene);
    // The summary is built only when the caller gives somewhere to count; BuildRunSummary writes
    // through that pointer at once and relies on this check.
    if (options.counts) {
        BuildRunSummary(scene, options, score, ship, level);
    }
}

}  // namespace content
