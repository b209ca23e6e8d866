#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/DisableComponent.h"
#include "game/Core/IntValue.h"
#include "game/Diagnostics/RunCounts.h"
#include "game/Event/CollisionGameEventArgs.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEventArgs.h"

namespace Diagnostics {

// Counts what the channels announce during a game, for the summaries, and can end the run at
// the first game over.
class RunSummary : public engine::Component {
public:
    std::shared_ptr<RunCounts> Counts;
    bool QuitOnGameOver = false;
    engine::Ref<Core::IntValue> ScoreHolder;
    // The reload of the ship's weapon, read when the run ends, or when the ship dies and goes.
    engine::Ref<Core::DisableComponent> ShipReload;

    void OnSpawnStarted(const Event::GameEventArgsPtr& args);
    void OnAlienDied(const Event::GameEventArgsPtr& args);
    void OnShipWeaponFired(const Event::GameEventArgsPtr& args);
    // Every projectile's start; those fired by an alien's gun count as enemy shots.
    void OnProjectileCreated(const Event::GameEventArgsPtr& args);
    void OnShipHit(const Event::GameEventArgsPtr& args);
    void OnShipHealthChanged(const Event::GameEventArgsPtr& args);
    void OnShipDied(const Event::GameEventArgsPtr& args);
    void OnGameOver(const Event::GameEventArgsPtr& args);
    void OnSkillEventDone(const Event::SkillshotEventArgsPtr& args);
    // Reads the score from its holder.
    void OnScoreChanged(const Event::GameEventArgsPtr& args);
    // A power-up's start, and its hit channel: it only reacts to the ship, so a hit is a catch.
    void OnUpgradeCreated(const Event::GameEventArgsPtr& args);
    void OnUpgradeCollected(const Event::GameEventArgsPtr& args);
    void OnBonusAlienCreated(const Event::GameEventArgsPtr& args);
    void OnBonusAlienDied(const Event::GameEventArgsPtr& args);
    void OnMeteorCreated(const Event::GameEventArgsPtr& args);
    // A meteor's hits: the first one by a projectile shoots it down.
    void OnMeteorHit(const Event::CollisionGameEventArgsPtr& args);

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    void ReadShipReload();

    bool shipDied = false;
    double startedAt = 0;
    // Ids of the meteors counted as shot down: two shots may reach one in the same step.
    std::unordered_set<std::uint64_t> meteorsShotDown;
};

}  // namespace Diagnostics
