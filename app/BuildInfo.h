#pragma once

#include <cstdint>

namespace app {

// A hash of the game's tuning (the tuning values and the wave patterns), taken from the files
// when the build is configured: a replay names it with the game's version, as the same inputs
// under other tuning play another game.
inline constexpr std::uint64_t kTuningHash = LASTLINE_TUNING_HASH;
// Of the values the levels of play scale (content/LevelTuning.h), kept apart so that replays
// made before the levels, which name no such hash, still play.
inline constexpr std::uint64_t kLevelTuningHash = LASTLINE_LEVEL_TUNING_HASH;

}  // namespace app
