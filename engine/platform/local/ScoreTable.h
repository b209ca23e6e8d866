#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/GameServices.h"
#include "engine/platform/local/LeaderboardStanding.h"
#include "engine/platform/local/SavedData.h"

namespace engine {

// The reported scores of every leaderboard, with their date and the facts of their game: one
// entry per game that says which it is (its best score, with what it last reported), and one
// per report of a game that does not. Equal scores rank by age: the first to reach a score keeps
// the higher place.
class ScoreTable {
public:
    explicit ScoreTable(std::shared_ptr<SavedData> data);

    bool Add(const std::string& leaderboardId, std::int64_t score, const std::string& date,
             const ScoreDetails& details);
    LeaderboardStanding Standing(const LeaderboardDefinition& leaderboard, int topCount) const;

private:
    std::shared_ptr<SavedData> data_;
};

}  // namespace engine
