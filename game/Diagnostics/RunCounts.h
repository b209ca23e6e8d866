#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Diagnostics {

// What happened during a game, as the channels told it.
struct RunCounts {
    int wavesSpawned = 0;
    // When each wave's spawn request began, in game seconds from the play scene's start, in
    // order: a wave's clear time is the gap to the next one.
    std::vector<double> waveStartSeconds;
    int aliensKilled = 0;
    int shotsFired = 0;
    int enemyShotsFired = 0;
    int shipHits = 0;
    float shipHealth = 0;
    bool gameOver = false;
    // "ship" when the ship's death ended the game, "invasion" when an alien passed the line.
    std::string gameOverCause;
    // Game time from the play scene's start to the game's end.
    double gameSeconds = 0;
    int score = 0;
    // How many of each skill event, by label.
    std::map<std::string, int> skillEvents;
    // What was sent to the game services: the steps of each achievement, zeros included, and
    // the achievements unlocked, in the order sent.
    std::map<std::string, std::int64_t> achievementIncrements;
    std::vector<std::string> achievementUnlocks;
    // Power-ups by label ("1 Up", "Rapid Fire"): dropped into the field and caught by the ship.
    std::map<std::string, int> powerupsDropped;
    std::map<std::string, int> powerupsCollected;
    int bonusAliensSpawned = 0;
    int bonusAliensKilled = 0;
    int meteorsFallen = 0;
    int meteorsShotDown = 0;
    // The tutorial's pages, by name, in the order they came up.
    std::vector<std::string> pagesShown;
    // The reload of the ship's weapon when the run ended, lowered by rapid fire.
    float shipReloadSeconds = 0;
    // The level the game was played at: "easy", "normal" or "hard".
    std::string difficulty;
};

}  // namespace Diagnostics
