#pragma once

#include "content/Tuning.h"
#include "game/Core/Difficulty.h"

// The levels of play. Each scales the same few values of the game (content/Tuning.h): how often an
// alien tries to fire and how high its fire chance rises, how fast the formation marches and how
// far its step speeds up, how often power-ups drop, and how long the ship may stand still before a
// meteor falls. Normal is that game, value for value; everything else is shared.
namespace content::tuning {

struct LevelTuning {
    float alienAttemptsPerSecond;
    float alienMaxProbability;
    float stepDelay;
    float minStepDelay;
    float upgradeAttemptsPerSecond;
    float upgradeSpawnProb;
    float maxStationarySeconds;
};

// A slower march that stops speeding up sooner, rarer shots, more power-ups, and meteors only
// for a ship that stands still a long while.
inline constexpr LevelTuning kEasy{2.5f, 0.02f, 1.0f, 0.33f, 0.07f, 0.9f, 5.0f};
inline constexpr LevelTuning kNormal{
    kAlienAttemptsPerSecond,   kAlienMaxProbability, kStepDelay,           kMinStepDelay,
    kUpgradeAttemptsPerSecond, kUpgradeSpawnProb,    kMaxStationarySeconds};
// A march that starts fast and speeds up further, shots that come thick, fewer power-ups, and
// meteors for a ship that stops for a second.
inline constexpr LevelTuning kHard{8.0f, 0.07f, 0.55f, 0.15f, 0.035f, 0.6f, 1.0f};

}  // namespace content::tuning

namespace content {

// The values a level of play scales.
const tuning::LevelTuning& TuningFor(Core::Difficulty level);

}  // namespace content
