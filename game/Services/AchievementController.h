#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/Event/GameEventArgs.h"
#include "game/Event/SkillshotEventArgs.h"

// Counts what the achievements count during one game and reports it to the game services at
// game over and when the program quits; the eleventh wave's achievement is unlocked when that
// wave starts. Counts not reported by then are lost with the scene.
class AchievementController : public engine::Component {
public:
    void OnAlienKilled(const Event::GameEventArgsPtr& eventArgs);
    void OnUpgradeCollected(const Event::GameEventArgsPtr& eventArgs);
    // Counts the near misses, told by their label.
    void OnSkilleventDone(const Event::SkillshotEventArgsPtr& eventArgs);
    void OnSpawnStart(const Event::GameEventArgsPtr& eventArgs);
    void OnGameOver(const Event::GameEventArgsPtr& eventArgs);

    // Sends all five increments, zeros included, and starts the three counts again.
    void UpdateAchievements();
    void IncrementAchievement(const std::string& id, std::int32_t amount);
    void UnlockAchievement(const std::string& id);

protected:
    void OnQuit() override;

private:
    std::int32_t nAliensKilled = 0;
    std::int32_t nProjectilesMissed = 0;
    std::int32_t nUpgradesCollected = 0;
    // Waves started since the scene was loaded; never reset by a report.
    std::int32_t nPassedWaves = 0;
};

// The folder's name reaches it too.
namespace Services {
using ::AchievementController;
}  // namespace Services
