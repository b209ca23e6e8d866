/*
 * Looks up achievements and leaderboards by id, with one linear search serving both lists.
 */
#include "engine/platform/ServiceCatalog.h"

#include <algorithm>

namespace engine {

namespace {

// The pointer aims into the vector and is good only until that vector changes. An unknown id gives
// null.
template <class T>
const T* FindById(const std::vector<T>& items, const std::string& id) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& t) { return t.id == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const AchievementDefinition* ServiceCatalog::FindAchievement(const std::string& id) const {
    return FindById(achievements, id);
}

const LeaderboardDefinition* ServiceCatalog::FindLeaderboard(const std::string& id) const {
    return FindById(leaderboards, id);
}

}  // namespace engine
