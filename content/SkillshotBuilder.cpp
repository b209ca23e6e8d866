#include "content/SkillshotBuilder.h"

#include "content/Bindings.h"
#include "content/GameAssets.h"
#include "content/Listen.h"
#include "content/SkillLabels.h"
#include "content/Tuning.h"
#include "game/Core/SkillEventValue.h"
#include "game/Event/CollisionEventListener.h"
#include "game/Event/SkillshotEventListener.h"
#include "game/Manager/ScoreManager.h"
#include "game/Manager/SkillshotManager.h"
#include "game/Services/AchievementController.h"
#include "game/Skillshot/SkillmoveNearMiss.h"
#include "game/Skillshot/SkillshotBallisticDefense.h"
#include "game/Skillshot/SkillshotBonus.h"
#include "game/Skillshot/SkillshotCloseCall.h"
#include "game/Skillshot/SkillshotDancingWithBullets.h"
#include "game/Skillshot/SkillshotMultikill.h"
#include "game/Skillshot/SkillshotRegular.h"
#include "game/Skillshot/SkillshotRevenge.h"
#include "game/Skillshot/SkillshotSnipe.h"

namespace content {

namespace {

using engine::SceneObject;

// Each rule on its own object below the detector, asked in the order they are added.
template <class Rule>
Rule& AddRule(engine::Scene& scene, SceneObject& detector, const char* name, const char* label,
              int points) {
    auto& rule = scene.CreateObject(name, &detector).AddComponent<Rule>();
    rule.Repr = label;
    rule.Points = points;
    return rule;
}

// The specific kills come first and the regular one last, which takes every alien kill that
// no rule before it took: with it earlier, no other kill rule would ever see an alien die.
// The multikill stands before the rules a single kill can earn, so that its chains are not
// broken by a snipe or a close call in the middle of them.
void AddKillRules(engine::Scene& scene, SceneObject& detector) {
    const GameAssets& assets = GameAssets::Get();
    AddRule<Skillshot::SkillshotBonus>(scene, detector, "Bonus", "", 0);
    auto& revenge = AddRule<Skillshot::SkillshotRevenge>(scene, detector, "Revenge",
                                                         labels::kRevenge, tuning::kRevengePoints);
    Listen<Event::CollisionEventListener>(detector, assets.shipHit)
        .Response.Add(&revenge, &Skillshot::SkillshotRevenge::OnSpaceshipHit);
    AddRule<Skillshot::SkillshotBallisticDefense>(scene, detector, "BallisticDefense",
                                                  labels::kBallisticDefense,
                                                  tuning::kBallisticDefensePoints);
    AddRule<Skillshot::SkillshotMultikill>(scene, detector, "Multikill", "",
                                           tuning::kMultikillStepPoints);
    SceneObject& line = scene.CreateObject("CloseCallLine");
    line.setPosition({0, tuning::kCloseCallY, 0});
    AddRule<Skillshot::SkillshotCloseCall>(scene, detector, "CloseCall", labels::kCloseCall,
                                           tuning::kCloseCallPoints)
        .Threshold = &line;
    AddRule<Skillshot::SkillshotSnipe>(scene, detector, "Snipe", labels::kSnipe,
                                       tuning::kSnipePoints);
    AddRule<Skillshot::SkillshotRegular>(scene, detector, "Regular", labels::kRegular,
                                         tuning::kRegularPoints);
}

void AddDodgeRules(engine::Scene& scene, SceneObject& detector, SceneObject& ship) {
    AddRule<Skillshot::SkillshotDancingWithBullets>(scene, detector, "Dance", labels::kDance,
                                                    tuning::kDancePoints)
        .spaceShip = &ship;
    // The achievement for near misses counts skill events by this very label.
    AddRule<Skillshot::SkillmoveNearMiss>(scene, detector, "NearMiss", labels::kNearMiss,
                                          tuning::kNearMissPoints)
        .spaceShip = &ship;
}

}  // namespace

// The kills reach it while the dying alien is still in the physics world: the alien's own
// death responses only ask for its removal at the end of the frame.
void BuildSkillDetector(engine::Scene& scene, SceneObject& ship) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& detector = scene.CreateObject("SkillshotManager");
    auto& lastEvent = detector.AddComponent<Core::SkillEventValue>();
    AddKillRules(scene, detector);
    AddDodgeRules(scene, detector, ship);
    auto& manager = detector.AddComponent<Manager::SkillshotManager>();
    manager.SkillEventDoneEvent = assets.skillEventDone;
    manager.SkillEventHolder = &lastEvent;
    using M = Manager::SkillshotManager;
    Listen(detector, assets.alienDied).Response.Add(&manager, &M::OnKilled);
    Listen<Event::CollisionEventListener>(detector, assets.enemyProjectileHit)
        .Response.Add(&manager, &M::OnKilled);
    auto& moves = Listen(detector, assets.enemyProjectileMoved);
    moves.Response.Add(&manager, &M::OnMoved);
    // The ship goes when it dies, and a ship that is gone dodges nothing.
    Listen(detector, assets.shipDied).Response.Add(&moves, bind::SetEnabled(moves, false));
}

namespace {

Core::IntValue& BuildScore(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& host = scene.CreateObject("Score");
    auto& score = host.AddComponent<Core::IntValue>();
    auto& keeper = host.AddComponent<Manager::ScoreManager>();
    keeper.ScoreChangedEvent = assets.scoreChanged;
    keeper.ScoreHolder = &score;
    Listen<Event::SkillshotEventListener>(host, assets.skillEventDone)
        .Response.Add(&keeper, &Manager::ScoreManager::OnSkillEventDone);
    Listen(host, assets.gameOver).Response.Add(&keeper, &Manager::ScoreManager::OnGameOver);
    return score;
}

void BuildAchievements(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Get();
    SceneObject& host = scene.CreateObject("Achievements");
    auto& achievements = host.AddComponent<AchievementController>();
    using A = AchievementController;
    Listen(host, assets.alienDied).Response.Add(&achievements, &A::OnAlienKilled);
    Listen<Event::SkillshotEventListener>(host, assets.skillEventDone)
        .Response.Add(&achievements, &A::OnSkilleventDone);
    Listen(host, assets.spawnStarted).Response.Add(&achievements, &A::OnSpawnStart);
    Listen(host, assets.gameOver).Response.Add(&achievements, &A::OnGameOver);
    // A power-up's hit channel hears only the ship, so every hit is a catch.
    Listen<Event::CollisionEventListener>(host, assets.upgradeHit)
        .Response.Add(&achievements, &A::OnUpgradeCollected);
}

}  // namespace

Core::IntValue& BuildSkillsAndScore(engine::Scene& scene, SceneObject& ship) {
    BuildSkillDetector(scene, ship);
    BuildAchievements(scene);
    return BuildScore(scene);
}

}  // namespace content
