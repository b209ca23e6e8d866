#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ServiceCatalog.h"
#include "engine/platform/local/AchievementProgress.h"
#include "engine/platform/local/SavedData.h"

namespace engine {

// The player's progress with each achievement. Steps stop at the achievement's total; reaching
// it unlocks, and an achievement is unlocked once: its date is that of the first time.
class AchievementTable {
public:
    explicit AchievementTable(std::shared_ptr<SavedData> data);

    bool Increment(const AchievementDefinition& achievement, int steps, const std::string& date);
    bool Unlock(const AchievementDefinition& achievement, const std::string& date);
    // In the catalog's order; achievements never advanced have no steps and are locked.
    std::vector<AchievementProgress> Progress(const ServiceCatalog& catalog) const;

private:
    bool Advance(const AchievementDefinition& achievement, int steps, bool unlock,
                 const std::string& date);
    AchievementProgress Read(SavedData& db, const AchievementDefinition& achievement) const;

    std::shared_ptr<SavedData> data_;
};

}  // namespace engine
