#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/GameServices.h"

namespace engine {

// One reported score and its place on its leaderboard (1 is the best).
struct ScoreEntry {
    int rank = 0;
    std::int64_t score = 0;
    // UTC, as "YYYY-MM-DD HH:MM:SS".
    std::string date;
    ScoreDetails details;
    // The game's replay is kept and can be watched.
    bool replayKept = false;
};

}  // namespace engine
