#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the program runs after a game: watching a kept replay the player picked, or, after
// watching one in a window to its end, the game again. Each is a run of its own, so that the
// replayed game starts from nothing left over by the one before.
struct NextRun {
    // The command line of the run that just ended, without the program's name.
    std::vector<std::string> arguments;
    std::optional<int> watchRank;
    bool backToGame = false;

    // The next run's command line, if there is one.
    std::optional<std::vector<std::string>> Arguments() const;
    // Replaces this process with the next run; returns only when that fails (said on stderr).
    void Start() const;
};

}  // namespace app
