#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// What a replay needs besides the frames to play the same game again: the game it was made
// with, how that game was started, and the player's saved choices at the start.
struct ReplayHeader {
    // Raised whenever the layout of a replay file changes; older games refuse newer files.
    static constexpr std::uint32_t kFormatVersion = 1;

    std::uint32_t formatVersion = kFormatVersion;
    std::string gameVersion;
    std::uint64_t seed = 0;
    int startScene = 0;
    // Of the tuning the game was built with: the same inputs under other tuning play another game.
    std::uint64_t tuningHash = 0;
    // The run's options that change how the game plays, by their command-line names.
    std::vector<std::string> switches;
    std::map<std::string, int> preferences;

    bool operator==(const ReplayHeader&) const = default;
};

}  // namespace engine
