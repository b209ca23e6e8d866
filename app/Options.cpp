#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <map>
#include <regex>
#include <string>

#include "app/Version.h"

namespace app {

namespace {

bool ParseWindowSize(const std::string& text, Options& options) {
    static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, size)) {
        return false;
    }
    options.windowWidth = std::stoi(match[1]);
    options.windowHeight = std::stoi(match[2]);
    return true;
}

// KEY=VALUE with a whole number for VALUE; the key is the text before the first '='.
bool ParsePreference(const std::string& text, Options& options) {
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
    options.preferences.emplace_back(text.substr(0, equals), value);
    return true;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Last Line: hold the line against the marching formation."};
    cli.set_version_flag("--version", VersionText(), "Print the version and the commit, and quit");
    cli.footer(
        "The game reads its data from share/lastline in the program's folder or one above it;\n"
        "LASTLINE_DATA_DIR names another folder.");
    std::string window;
    std::uint64_t seed = 0;
    long frames = 0;
    double seconds = 0;
    cli.add_flag("--headless", options.headless, "Run without window and sound");
    auto* seedOption = cli.add_option("--seed", seed, "Make every random draw repeatable");
    cli.add_option("--scene", options.scene, "Start in this scene (0 menu, 1 tutorial, 2 play)")
        ->check(CLI::Range(0, 2));
    auto* framesOption = cli.add_option("--frames", frames, "Quit after this many frames")
                             ->check(CLI::PositiveNumber);
    auto* secondsOption = cli.add_option("--seconds", seconds, "Quit after this many seconds")
                              ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Keep saved data in this folder");
    cli.add_option("--window", window, "Window size as WxH, e.g. 1280x720");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
    const std::map<std::string, engine::RendererChoice> renderers{
        {"auto", engine::RendererChoice::Auto},
        {"gpu", engine::RendererChoice::Gpu},
        {"software", engine::RendererChoice::Software}};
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
    std::vector<std::string> preferences;
    cli.add_option("--pref", preferences,
                   "Set a preference before the game starts, as KEY=VALUE (repeatable)");
    cli.add_flag("--scores", options.printScores, "Print the leaderboards and quit");
    cli.add_flag("--achievements", options.printAchievements, "Print the achievements and quit");
    cli.add_flag("--scores-view", options.scoresView, "Open the leaderboard view at the start");
    cli.add_flag("--achievements-view", options.achievementsView,
                 "Open the achievements view at the start");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!window.empty() && !ParseWindowSize(window, options)) {
        std::fprintf(stderr, "--window wants WxH, e.g. 1280x720, not '%s'\n", window.c_str());
        return 2;
    }
    for (const std::string& preference : preferences) {
        if (!ParsePreference(preference, options)) {
            std::fprintf(stderr, "--pref wants KEY=VALUE with a whole number, not '%s'\n",
                         preference.c_str());
            return 2;
        }
    }
    options.renderer = renderers.at(renderer);
    options.autopilot = options.autopilot || options.autopilotIdle;
    if (*gamesOption && !options.autopilot) {
        std::fprintf(stderr, "--games wants --autopilot or --autopilot-idle to play them\n");
        return 2;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    if (*gamesOption) {
        options.games = games;
    }
    options.servicesOffline = services == "offline";
    if (*framesOption) {
        options.frames = frames;
    }
    if (*secondsOption) {
        options.seconds = seconds;
    }
    return std::nullopt;
}

}  // namespace app
