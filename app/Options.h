#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/sdl/RendererPick.h"
#include "game/Core/Difficulty.h"

namespace app {

// What the command line asks of a run.
struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    int scene = 0;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string dataDir;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // Which of SDL's renderers draws the window: auto takes the GPU's unless its GL draws on
    // the CPU.
    engine::RendererChoice renderer = engine::RendererChoice::Auto;
    std::string logFile;
    bool summary = false;
    bool untilGameOver = false;
    bool autopilot = false;
    // With the autopilot: whole games through the menu, after which the run quits; each game's
    // summary is printed when it ends.
    std::optional<int> games;
    // The game services are our local ones, or ones with no connection, whose sign-in fails.
    bool servicesOffline = false;
    // The autopilot flies but stands still, so that meteors fall on the ship.
    bool autopilotIdle = false;
    // Wave patterns from this file instead of the shipped one.
    std::string wavesFile;
    // Screenshots of the window at these seconds of the run, written as
    // <screenshotPrefix><seconds>s.png.
    std::vector<double> screenshotAt;
    std::string screenshotPrefix = "lastline-";
    // Preferences written (and saved) before the game starts, in the order given.
    std::vector<std::pair<std::string, int>> preferences;
    // The level of play, chosen before the game starts as the menu would choose it (and kept).
    std::optional<Core::Difficulty> difficulty;
    // Print the game services' leaderboards or achievements and quit.
    bool printScores = false;
    bool printAchievements = false;
    // Open the game services' leaderboard or achievements view at the start.
    bool scoresView = false;
    bool achievementsView = false;
    // Write this run's replay to this file; play the replay in that one instead of a new game.
    std::string recordFile;
    std::string replayFile;
    // Play the kept replay of the game at this place of the leaderboard.
    std::optional<int> watchRank;
    // Write a line per frame with a hash of where every object stands.
    std::string positionsFile;
};

// Parses the command line; `scenes` are the scenes a run may start in, by index. Returns the
// exit code when the run should stop here (help asked for, or a bad option, reported in one
// line on standard error).
std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::map<int, std::string>& scenes);

}  // namespace app
