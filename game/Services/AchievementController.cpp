/*
 * Gathers counts from game events and passes them to the game services in one batch. The handlers
 * for kills, upgrades and near misses only add to counters; OnGameOver and OnQuit both go through
 * UpdateAchievements, which sends the amounts and zeroes them, so a quit after game over does not
 * report the same kills twice. The wave count stands apart: it unlocks its achievement directly
 * and is not part of the batch.
 */
#include "game/Services/AchievementController.h"

#include "engine/platform/GameServices.h"
#include "game/Services/GPGSIds.h"
#include "game/Skillshot/SkillEvent.h"

namespace {

// The near-miss rule's label; the achievement for near misses counts skill events by it.
constexpr char kNearMissLabel[] = "Near miss!";
constexpr std::int32_t kCompletionistWave = 11;

}  // namespace

void AchievementController::OnAlienKilled(const Event::GameEventArgsPtr& /*eventArgs*/) {
    ++nAliensKilled;
}

void AchievementController::OnUpgradeCollected(const Event::GameEventArgsPtr& /*eventArgs*/) {
    ++nUpgradesCollected;
}

void AchievementController::OnSkilleventDone(const Event::SkillshotEventArgsPtr& eventArgs) {
    // The match is exact, so the constant has to stay equal to the label the near-miss rule
    // returns.
    if (eventArgs->SkillEvent()->GetRepr() == kNearMissLabel) {
        ++nProjectilesMissed;
    }
}

void AchievementController::OnSpawnStart(const Event::GameEventArgsPtr& /*eventArgs*/) {
    ++nPassedWaves;
    // Equality asks for the unlock once: the 11th start sends it, the 12th does not repeat it.
    if (nPassedWaves == kCompletionistWave) {
        UnlockAchievement(GPGSIds::achievement_completionist);
    }
}

void AchievementController::OnGameOver(const Event::GameEventArgsPtr& /*eventArgs*/) {
    UpdateAchievements();
}

void AchievementController::UpdateAchievements() {
    // One kill count feeds three achievements, so it may be zeroed only after all three calls: 7
    // kills add 7 to each.
    IncrementAchievement(GPGSIds::achievement_alien_destroyer, nAliensKilled);
    IncrementAchievement(GPGSIds::achievement_alien_exterminator, nAliensKilled);
    IncrementAchievement(GPGSIds::achievement_alien_slayer, nAliensKilled);
    IncrementAchievement(GPGSIds::achievement_collector, nUpgradesCollected);
    IncrementAchievement(GPGSIds::achievement_unyielding, nProjectilesMissed);
    nAliensKilled = 0;
    nProjectilesMissed = 0;
    nUpgradesCollected = 0;
}

void AchievementController::IncrementAchievement(const std::string& id, std::int32_t amount) {
    engine::GameServices::Current().IncrementAchievement(id, amount, [](bool /*success*/) {});
}

void AchievementController::UnlockAchievement(const std::string& id) {
    engine::GameServices::Current().UnlockAchievement(id, [](bool /*success*/) {});
}

void AchievementController::OnQuit() {
    UpdateAchievements();
}
