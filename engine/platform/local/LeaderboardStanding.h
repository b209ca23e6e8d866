#pragma once

#include <optional>
#include <vector>

#include "engine/platform/LeaderboardDefinition.h"
#include "engine/platform/local/ScoreEntry.h"

namespace engine {

// What the leaderboard view shows of one leaderboard. The local player is the only one, so
// the best score is the player's best.
struct LeaderboardStanding {
    LeaderboardDefinition leaderboard;
    std::vector<ScoreEntry> top;
    // The score reported last: this game's, or the last game's when none was reported yet.
    std::optional<ScoreEntry> latest;
    int scoreCount = 0;
    // The level of play whose scores these are; empty for a game without levels.
    std::string difficulty;

    const ScoreEntry* best() const { return top.empty() ? nullptr : &top.front(); }
};

}  // namespace engine
