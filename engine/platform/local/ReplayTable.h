#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/local/SavedData.h"

namespace engine {

// The replays of the best games: one for each score among the top of its leaderboard at its
// level of play. A score that falls out of the top loses its replay, so the table never grows
// past the top's size for each level.
class ReplayTable {
public:
    explicit ReplayTable(std::shared_ptr<SavedData> data);

    // Keeps `replay` with the latest score of the leaderboard when that score is among the top
    // `topCount`, and drops the replays of the scores it pushed out.
    bool KeepForLatest(const std::string& leaderboardId, const std::string& difficulty,
                       const std::string& replay, int topCount);
    // For each of the top `topCount` scores, best first, whether its replay is kept.
    std::vector<bool> KeptAmongTop(const std::string& leaderboardId, const std::string& difficulty,
                                   int topCount) const;
    // The replay kept for the score at `rank` (1 is the best), if any.
    std::optional<std::string> AtRank(const std::string& leaderboardId,
                                      const std::string& difficulty, int rank) const;

private:
    std::shared_ptr<SavedData> data_;
};

}  // namespace engine
