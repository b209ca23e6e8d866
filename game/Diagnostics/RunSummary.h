#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Core/IntValue.h"
#include "game/Diagnostics/RunCounts.h"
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

protected:
    void OnCreate() override;

private:
    bool shipDied = false;
    double startedAt = 0;
};

}  // namespace Diagnostics
