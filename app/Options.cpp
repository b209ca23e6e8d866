/*
 * Reads the command line into Options in two stages. CLI11 first fills plain flags and paths
 * directly, while values that need this program's own messages land as text in Typed. ParseOptions
 * then settles the choices that depend on one another and hands over to CheckTyped, which converts
 * the texts and refuses combinations that clash. An empty result means the run goes on, a number
 * is the exit code to stop with, and by then Options may be partly filled.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>

#include "app/OptionValues.h"
#include "app/Version.h"

namespace app {

namespace {

// KEY=VALUE with a whole number for VALUE; the key is the text before the first '='.
bool ParsePreference(const std::string& text, Options& options) {
    // Only the first '=' splits, so "a=1=2" has the key "a" and the value "1=2", which is refused
    // because the number stops at the second '='. "a=-3" gives -3, but "a=+3" is refused, as
    // from_chars takes no plus sign.
    auto equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) {
        return false;
    }
    const char* begin = text.data() + equals + 1;
    const char* end = text.data() + text.size();
    int value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc{} || stop != end) {
        return false;
    }
    // A key given twice is kept twice, in the order typed.
    options.preferences.emplace_back(text.substr(0, equals), value);
    return true;
}

// Scenes {0: "A", 1: "B"} read as "0 A, 1 B"; the map keeps them in ascending order of index.
std::string SceneListing(const std::map<int, std::string>& scenes) {
    std::string listing;
    for (const auto& [index, name] : scenes) {
        listing += fmt::format("{}{} {}", listing.empty() ? "" : ", ", index, name);
    }
    return listing;
}

// The texts of the options whose values are checked after parsing.
struct Typed {
    // Kept as text so that a bad value is answered by the readers in option_values, with their
    // wording, and not by CLI11's conversion.
    std::string seed;
    std::string scene;
    std::string frames;
    std::string seconds;
    std::string window;
    std::vector<std::string> preferences;
};

// One line on standard error and the exit code of a refused command line.
int Refuse(const std::string& line) {
    // The line goes in as an argument, not as the format, since it may quote typed text holding a
    // '%'.
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

// Compares texts rather than numbers, so "1" finds scene 1 while "01" and "+1" find nothing. An
// empty result means the scene was found and set.
std::optional<int> CheckScene(const std::string& typed, const std::map<int, std::string>& scenes,
                              Options& options) {
    for (const auto& [index, name] : scenes) {
        if (typed == std::to_string(index)) {
            options.scene = index;
            return std::nullopt;
        }
    }
    return Refuse(fmt::format("--scene takes one of the scenes {}, not {}", SceneListing(scenes),
                              option_values::Quoted(typed)));
}

// Stops at the first refusal, so one bad command line gives one message. It needs `cli` after
// parsing, for the counts of what was given.
std::optional<int> CheckTyped(const Typed& typed, CLI::App& cli, Options& options,
                              const std::map<int, std::string>& scenes) {
    namespace values = option_values;
    std::string error;
    // The count tells an option left out from one given an empty text: the first keeps the default
    // in Options, the second is checked and refused.
    if (cli.count("--scene") != 0) {
        if (auto refused = CheckScene(typed.scene, scenes, options)) {
            return refused;
        }
    }
    // The assignment inside the condition stores the result and tests it at once; a refused text
    // leaves options.seed empty. --frames and --seconds work the same way.
    if (cli.count("--seed") != 0 && !(options.seed = values::Seed(typed.seed, error))) {
        return Refuse(error);
    }
    if (cli.count("--frames") != 0 && !(options.frames = values::Frames(typed.frames, error))) {
        return Refuse(error);
    }
    if (cli.count("--seconds") != 0 && !(options.seconds = values::Seconds(typed.seconds, error))) {
        return Refuse(error);
    }
    if (cli.count("--window") != 0) {
        auto size = values::Window(typed.window, error);
        if (!size) {
            return Refuse(error);
        }
        // Both sides are set together and only after the whole text has passed, so a window is
        // never half typed and half default.
        options.windowWidth = size->width;
        options.windowHeight = size->height;
    }
    for (const std::string& preference : typed.preferences) {
        if (!ParsePreference(preference, options)) {
            return Refuse(
                fmt::format("--pref takes KEY=VALUE with a whole number, not '{}'", preference));
        }
    }
    // watchRank counts by being set, whatever its number.
    bool replays = !options.replayFile.empty() || options.watchRank;
    // This comes before the --record check, so giving all three options is answered with the clash
    // between the two replays.
    if (!options.replayFile.empty() && options.watchRank) {
        return Refuse("--replay and --watch each play a replay: give one of them");
    }
    if (replays && !options.recordFile.empty()) {
        return Refuse("--record writes the replay of a new game, not of a replay played again");
    }
    return std::nullopt;
}

}  // namespace

// CLI11 keeps references to the variables bound here and writes them during parse, so the local
// ones must be declared in this scope and outlive that call. What depends on their values has to
// wait until parse has returned.
std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::map<int, std::string>& scenes) {
    CLI::App cli{"Last Line: hold the line against the marching formation."};
    cli.set_version_flag("--version", VersionText(), "Print the version and the commit, and quit");
    cli.footer(
        "The game reads its data from share/lastline in the program's folder or one above it;\n"
        "LASTLINE_DATA_DIR names another folder.");
    Typed typed;
    cli.add_flag("--headless", options.headless, "Run without window and sound");
    cli.add_option("--seed", typed.seed,
                   "Make every random draw repeatable (a whole number, 0 or more)");
    cli.add_option("--scene", typed.scene,
                   fmt::format("Start in this scene ({})", SceneListing(scenes)));
    cli.add_option("--frames", typed.frames, "Quit after this many frames");
    cli.add_option("--seconds", typed.seconds,
                   fmt::format("Quit after this many seconds ({} to {:.0f})",
                               option_values::kMinSeconds, option_values::kMaxSeconds));
    cli.add_option("--data-dir", options.dataDir, "Keep saved data in this folder");
    cli.add_option("--window", typed.window,
                   fmt::format("Window size as WxH, from {}x{} to the display's size",
                               option_values::kMinWindowWidth, option_values::kMinWindowHeight));
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
    const std::map<std::string, engine::RendererChoice> renderers{
        {"auto", engine::RendererChoice::Auto},
        {"gpu", engine::RendererChoice::Gpu},
        {"software", engine::RendererChoice::Software}};
    // Starts as a key of `renderers`, so the lookup after parsing also works when the option is
    // left out.
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer,
                   "Draw with the GPU, with SDL's software renderer, or pick: the GPU unless "
                   "its GL draws on the CPU")
        ->check(CLI::IsMember({"auto", "gpu", "software"}))
        ->capture_default_str();
    cli.add_option("--log", options.logFile, "Also write the log to this file");
    cli.add_flag("--summary", options.summary, "Print a JSON line of what happened at quit");
    cli.add_flag("--until-game-over", options.untilGameOver, "Quit when the game is over");
    cli.add_flag("--autopilot", options.autopilot, "Let the computer fly the ship");
    // A plain int, since 0 here does not say whether the option was given; gamesOption is asked
    // for that, and options.games stays empty without it.
    int games = 0;
    auto* gamesOption =
        cli.add_option("--games", games,
                       "With an autopilot, play this many whole games through the menu and quit")
            ->check(CLI::PositiveNumber);
    std::string services = "local";
    cli.add_option("--services", services, "The game services: local, or offline (sign-in fails)")
        ->check(CLI::IsMember({"local", "offline"}));
    cli.add_flag("--autopilot-idle", options.autopilotIdle,
                 "Let the computer hold the ship still, to draw meteors");
    cli.add_option("--waves", options.wavesFile, "Read the wave patterns from this file");
    cli.add_option("--screenshot-at", options.screenshotAt,
                   "Take a screenshot at these seconds of the run");
    cli.add_option("--screenshot-prefix", options.screenshotPrefix,
                   "Screenshots are written as <prefix><seconds>s.png");
    std::string difficulty;
    cli.add_option("--difficulty", difficulty,
                   "Play at this level, kept as the menu's choice: easy, normal or hard")
        ->check(CLI::IsMember({"easy", "normal", "hard"}));
    cli.add_option("--pref", typed.preferences,
                   "Set a preference before the game starts, as KEY=VALUE (repeatable)");
    cli.add_flag("--scores", options.printScores, "Print the leaderboards and quit");
    cli.add_flag("--achievements", options.printAchievements, "Print the achievements and quit");
    cli.add_flag("--scores-view", options.scoresView, "Open the leaderboard view at the start");
    cli.add_flag("--achievements-view", options.achievementsView,
                 "Open the achievements view at the start");
    cli.add_option("--record", options.recordFile, "Write a replay of this game to this file");
    cli.add_option("--replay", options.replayFile,
                   "Play the game recorded in this replay file again");
    // Both ends of the range are allowed; a rank outside 1 to 10 fails in parse, before CheckTyped
    // runs.
    cli.add_option("--watch", options.watchRank,
                   "Play the kept replay of the game at this place of the leaderboard")
        ->check(CLI::Range(1, 10));
    cli.add_option("--trace-positions", options.positionsFile,
                   "Write a hash of every object's position for each frame to this file");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help and --version.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Returns the same code 2 as the checks after parsing, in place of CLI11's own code for
        // each kind of error.
        return Refuse(e.what());
    }
    // at() would throw on an unknown key, but IsMember has let through only the three names in the
    // map.
    options.renderer = renderers.at(renderer);
    if (!difficulty.empty()) {
        options.difficulty = Core::ParseDifficulty(difficulty);
    }
    // Idle flying implies the autopilot. This must come before the --games check, so that "--games
    // 3 --autopilot-idle" is accepted.
    options.autopilot = options.autopilot || options.autopilotIdle;
    if (*gamesOption && !options.autopilot) {
        return Refuse("--games wants --autopilot or --autopilot-idle to play them");
    }
    if (*gamesOption) {
        options.games = games;
    }
    options.servicesOffline = services == "offline";
    // Comes last, as it compares replayFile, watchRank and recordFile, which parse has filled.
    return CheckTyped(typed, cli, options, scenes);
}

}  // namespace app
