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
// the higher place. Each level of play is ranked apart; a score reported without a level, and
// every score kept before scores had one, counts at `defaultDifficulty`.
class ScoreTable {
public:
    ScoreTable(std::shared_ptr<SavedData> data, std::string defaultDifficulty = {});

    bool Add(const std::string& leaderboardId, std::int64_t score, const std::string& date,
             const ScoreDetails& details);
    LeaderboardStanding Standing(const LeaderboardDefinition& leaderboard,
                                 const std::string& difficulty, int topCount) const;
    // The level a report with these details counts at.
    std::string DifficultyOf(const ScoreDetails& details) const {
        return details.difficulty.value_or(defaultDifficulty_);
    }

private:
    std::shared_ptr<SavedData> data_;
    std::string defaultDifficulty_;
};

}  // namespace engine
