#pragma once

#include <string>

namespace Diagnostics {

// What happened during a run, as the channels told it.
struct RunCounts {
    int wavesSpawned = 0;
    int aliensKilled = 0;
    int shotsFired = 0;
    int enemyShotsFired = 0;
    int shipHits = 0;
    float shipHealth = 0;
    bool gameOver = false;
    // "ship" when the ship's death ended the game, "invasion" when an alien passed the line.
    std::string gameOverCause;
};

}  // namespace Diagnostics
