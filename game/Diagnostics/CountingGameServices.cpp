/*
 * Tallies achievement increments and unlocks in the shared RunCounts, then forwards each call with
 * its callback to the wrapped services.
 */
#include "game/Diagnostics/CountingGameServices.h"

namespace Diagnostics {

CountingGameServices::CountingGameServices(std::unique_ptr<engine::GameServices> services,
                                           std::shared_ptr<RunCounts> counts)
    : services_(std::move(services)), counts_(std::move(counts)) {}

void CountingGameServices::IncrementAchievement(const std::string& achievementId, int steps,
                                                ResultCallback onResult) {
    // Counted before the call goes out, so the tally shows what was sent, whatever the result. A
    // new id starts at 0, so even 0 steps leave an entry.
    counts_->achievementIncrements[achievementId] += steps;
    services_->IncrementAchievement(achievementId, steps, std::move(onResult));
}

void CountingGameServices::UnlockAchievement(const std::string& achievementId,
                                             ResultCallback onResult) {
    counts_->achievementUnlocks.push_back(achievementId);
    services_->UnlockAchievement(achievementId, std::move(onResult));
}

}  // namespace Diagnostics
