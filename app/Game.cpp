/*
 * Plays one run of the game, from the parsed options to an exit code. Run settles the replay, the
 * seed and the saved data first, then adds the engine's systems, loads the starting scene and
 * steps frames until a limit, a quit or the end of the replay stops it. A replay overwrites the
 * options that shape play, so later steps read options_ without asking where a value came from. A
 * setup step that refuses the run says why on stderr, and the run ends with code 2. The engine
 * owns the systems; the raw pointers kept here only refer to them.
 */
#include "app/Game.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/BuildInfo.h"
#include "app/MenuPilot.h"
#include "app/PositionTrace.h"
#include "app/SavedDataPath.h"
#include "app/TutorialPilot.h"
#include "app/Version.h"
#include "app/WholeFile.h"
#include "content/AdSettings.h"
#include "content/Scenes.h"
#include "content/ServiceCatalog.h"
#include "content/WaveFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FontList.h"
#include "engine/platform/headless/HeadlessInput.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "engine/platform/local/LocalAds.h"
#include "engine/platform/local/LocalFrameTelemetry.h"
#include "engine/platform/local/LocalGameServices.h"
#include "engine/platform/local/LocalPreferences.h"
#include "engine/platform/local/OfflineGameServices.h"
#include "engine/platform/local/ServiceListing.h"
#include "engine/platform/replay/InputRecorder.h"
#include "engine/platform/replay/ReplayPlayer.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlVibration.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/ScreenCapture.h"
#include "game/Core/ControlBindings.h"
#include "game/Diagnostics/CountingGameServices.h"

namespace app {

namespace {

// A headless run advances by this fixed step instead of the clock, so a step does not depend on
// the machine's speed: 600 frames add up to 10 seconds.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The switch of a replay's header that names the levels' tuning.
constexpr std::string_view kLevelTuningSwitch = "level-tuning=";

// The hash is padded to sixteen hex digits: 0x2a gives level-tuning=000000000000002a.
// LevelTuningDiffers compares the whole text, so another format here would make existing replays
// look differently tuned.
std::string LevelTuningSwitch() {
    return fmt::format("{}{:016x}", kLevelTuningSwitch, kLevelTuningHash);
}

// A replay made before the levels of play names none of their tuning: it plays Normal, which
// the levels left as it was.
bool LevelTuningDiffers(const std::vector<std::string>& switches) {
    // Both tests must hold for the same entry: without the one on the prefix, a plain "autopilot"
    // would count as other tuning.
    return std::any_of(switches.begin(), switches.end(), [](const std::string& on) {
        return on.starts_with(kLevelTuningSwitch) && on != LevelTuningSwitch();
    });
}

}  // namespace

// The options are copied because LoadReplayBytes, ChooseSeed and Run itself change them.
Game::Game(const Options& options) : options_(options) {}

// Gives 2 when setup refuses the run, 1 when the display was lost, and otherwise exitCode_, which
// stays 0 unless the callback given to the scenes sets it.
int Game::Run() {
    if (auto refused = OpenLog()) {
        return *refused;
    }
    // Comes before the seed, the saved data and the systems, since it replaces options that those
    // steps read.
    if (auto refused = LoadReplay()) {
        return *refused;
    }
    ChooseSeed();
    // A replay runs on data in memory, so what it scores does not reach the player's saved data.
    // replay_ is tested first, so a replay does not create the --data-dir folder either.
    savedData_ = engine::SavedData::Open(
        replay_ || !DataFolderUsable() ? engine::SavedData::kInMemory : SavedDataPath(options_));
    // Printing needs only the saved data, so it ends the run before the game's own data folder is
    // looked for and before a window can open.
    if (options_.printScores || options_.printAchievements) {
        return PrintServices();
    }
    if (!engine::DataFolder::Current().found()) {
        std::fprintf(stderr, "%s\n", engine::DataFolder::Current().problem().c_str());
        return 2;
    }
    // TakeDueScreenshots walks these times with one index and stops at the first that is not yet
    // due, so they must ascend.
    std::sort(options_.screenshotAt.begin(), options_.screenshotAt.end());
    if (!AddSystems()) {
        return 2;
    }
    // counts_ is shared with the scenes and with the counting services, and the summaries read it.
    // The callback lets a scene make the run end with code 2 without stopping it here.
    content::RegisterScenes(
        engine_, {options_.autopilot, counts_, options_.untilGameOver, options_.autopilotIdle,
                  options_.wavesFile, [this] { exitCode_ = 2; }});
    // The number may come from a replay's header as well as from --scene, so the message names
    // whichever gave it.
    if (!engine_.HasScene(options_.scene)) {
        std::fprintf(stderr, "%s: there is no scene %d\n",
                     replay_ ? replaySource_.c_str() : "--scene", options_.scene);
        return 2;
    }
    // Must come before StartRecording, so that the header holds the preferences the game really
    // starts with, and before the scene loads and can read them.
    ApplyPreferences();
    if (!StartRecording()) {
        return 2;
    }
    engine_.LoadSceneNow(options_.scene);
    OpenServiceViews();
    Loop();
    engine_.Shutdown();
    // Whole games have told their summaries as they ended.
    if (options_.summary && !options_.games) {
        PrintSummary(std::nullopt);
    }
    // A lost display takes precedence over exitCode_. A headless run has no window and skips the
    // test.
    if (window_ != nullptr && window_->displayLost()) {
        std::fprintf(stderr,
                     "Last Line lost its display (the X server went away or dropped the "
                     "window): the game stopped at frame %ld; the saved data is kept\n",
                     engine::Time::frameCount());
        return 1;
    }
    return exitCode_;
}

// A --data-dir that cannot be made or written is said once, and the game goes on with its
// data in memory.
bool Game::DataFolderUsable() const {
    if (options_.dataDir.empty()) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(options_.dataDir, error);
    // For a plain file is_directory answers false without setting an error, so one is set by hand:
    // it marks the failure and gives the warning its reason.
    if (!error && !std::filesystem::is_directory(options_.dataDir, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    // Making files in a folder takes search permission as well as write permission, so both are
    // asked for.
    if (!error && ::access(options_.dataDir.c_str(), W_OK | X_OK) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        engine::Log::Warning(fmt::format(
            "--data-dir {} cannot hold the saved data ({}): this run keeps its data in memory",
            options_.dataDir, error.message()));
    }
    return !error;
}

// An empty result means carry on; a value is the exit code that Run returns at once. LoadReplay
// follows the same rule.
std::optional<int> Game::OpenLog() {
    if (options_.logFile.empty()) {
        return std::nullopt;
    }
    // Cleared so that a value left by an earlier call is not given as the reason. If it is still 0
    // after the failure, the message falls back on fixed words.
    errno = 0;
    if (engine::Log::SetFile(options_.logFile)) {
        return std::nullopt;
    }
    std::fprintf(stderr, "--log cannot write %s: %s\n", options_.logFile.c_str(),
                 errno != 0 ? std::strerror(errno) : "it cannot be opened for writing");
    return 2;
}

// --replay and --watch: the game to play comes from the replay, which must be one this very
// game made.
std::optional<int> Game::LoadReplay() {
    std::string error;
    // A replay file takes precedence: when both are given, the rank to watch is not looked up.
    if (!options_.replayFile.empty()) {
        auto bytes = ReadWholeFile(options_.replayFile, error);
        if (!bytes) {
            std::fprintf(stderr, "--replay cannot read %s: %s\n", options_.replayFile.c_str(),
                         error.c_str());
            return 2;
        }
        return LoadReplayBytes(*bytes, options_.replayFile);
    }
    if (!options_.watchRank) {
        return std::nullopt;
    }
    // Stays empty when the data lives in memory, when no saved file exists yet and when the place
    // has no replay, so one message below serves all three.
    std::optional<std::string> bytes;
    std::string path = SavedDataPath(options_);
    std::error_code ignored;
    if (path != engine::SavedData::kInMemory && std::filesystem::exists(path, ignored)) {
        auto data = engine::SavedData::Open(path);
        engine::LocalGameServices kept(data, content::GameServiceCatalog());
        // The place is on the leaderboard of the level asked for, or else chosen last.
        std::string level = Core::DifficultyName(
            options_.difficulty.value_or(Core::SavedDifficulty(engine::LocalPreferences(data))));
        // Set before ReplayAt, which looks the place up on the leaderboard of the level named
        // here.
        kept.ShowDifficultyFrom([level] { return level; });
        bytes = kept.ReplayAt(*options_.watchRank);
    }
    if (!bytes) {
        std::fprintf(stderr, "--watch %d: the leaderboard keeps no replay at that place\n",
                     *options_.watchRank);
        return 2;
    }
    return LoadReplayBytes(*bytes, fmt::format("the replay of place {}", *options_.watchRank));
}

// Checks everything before it touches the options, so a refused replay leaves them as they were. A
// failed read, another version or tuning, and other level tuning are tested in that order, and the
// first that applies is the one reported.
std::optional<int> Game::LoadReplayBytes(const std::string& bytes, const std::string& source) {
    auto result = engine::ReplayReader::Read(bytes);
    const engine::ReplayHeader& header = result.header;
    std::string refusal;
    if (!result.ok()) {
        refusal = result.error;
    } else if (header.gameVersion != GameVersion() || header.tuningHash != kTuningHash) {
        refusal = fmt::format(
            "it was recorded by Last Line {} with tuning {:016x}; this is Last Line {} with "
            "tuning {:016x}, which would play another game",
            header.gameVersion, header.tuningHash, GameVersion(), kTuningHash);
    } else if (LevelTuningDiffers(header.switches)) {
        refusal = fmt::format(
            "its levels of play were tuned otherwise than this game's ({}), which would play "
            "another game",
            LevelTuningSwitch());
    }
    if (!refusal.empty()) {
        std::fprintf(stderr, "cannot play %s: %s\n", source.c_str(), refusal.c_str());
        return 2;
    }
    // A warning does not refuse the replay: it is logged with the source's name and the game goes
    // on.
    if (!result.warning.empty()) {
        engine::Log::Warning(fmt::format("{}: {}", source, result.warning));
    }
    // From here the header replaces the command line, and that includes what it lacks: a switch
    // that is not listed is turned off, so an autopilot asked for beside a replay does not apply
    // unless the recording had it.
    options_.seed = header.seed;
    options_.scene = header.startScene;
    const auto& on = header.switches;
    auto has = [&](const char* name) { return std::find(on.begin(), on.end(), name) != on.end(); };
    options_.autopilot = has("autopilot");
    options_.autopilotIdle = has("autopilot-idle");
    options_.untilGameOver = has("until-game-over");
    options_.servicesOffline = has("services-offline");
    // Emptied first, because the loop below sets these two only when their entry is present.
    options_.games.reset();
    options_.wavesFile.clear();
    for (const std::string& option : on) {
        if (option.starts_with("games=")) {
            // Skips the six characters of the prefix: "games=3" gives 3.
            options_.games = std::atoi(option.c_str() + 6);
        } else if (option.starts_with("waves=")) {
            options_.wavesFile = option.substr(6);
        }
    }
    options_.preferences.assign(header.preferences.begin(), header.preferences.end());
    // The level is among the preferences the game started with.
    options_.difficulty.reset();
    // header and on refer into result, so neither may be read after this move.
    replay_ = std::move(result);
    replaySource_ = source;
    return std::nullopt;
}

// Every game has a seed, so that its replay can play it again; the clock's when none was given.
void Game::ChooseSeed() {
    // A replay has already put its own seed here, so the clock serves only when there is none. The
    // choice is stored back because the recording's header and the summaries read it from
    // options_.
    if (!options_.seed) {
        options_.seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    // Set before the systems and scenes are made, so that numbers drawn from the global generator
    // during setup follow from the seed too.
    engine::Random::SetGlobalSeed(*options_.seed);
}

// Going back to the game takes a watched place, a window and a replay that ran out of frames.
// Closing the window early, or reaching a frame or time limit first, leaves replayEnded_ false,
// and then nothing follows.
NextRun Game::Next(std::vector<std::string> arguments) const {
    bool watchedInWindow = options_.watchRank && !options_.headless && replayEnded_;
    return {std::move(arguments), watchAsked_, watchedInWindow};
}

// The order matters: the window and the input source come first, then the saved data, then the
// ads, which MenuPilot needs. Returns false when the window or the position trace cannot be
// opened; the reason is then already on stderr.
bool Game::AddSystems() {
    if (!options_.headless && !AddWindow()) {
        return false;
    }
    AddInputSource();
    AddSavedDataSystems();
    ads_ = &engine_.AddSystem(std::make_unique<engine::LocalAds>(content::GameHouseAd()));
    // MenuPilot keeps a reference to the ads, so ads_ must be set by now. Its callback gets the
    // number of the game that just ended and prints that game's summary, which is why Run prints
    // none when games is set.
    if (options_.games) {
        engine_.AddSystem(std::make_unique<MenuPilot>(*options_.games, *ads_, [this](int game) {
            if (options_.summary) {
                PrintSummary(game);
            }
        }));
    }
    if (options_.autopilot) {
        engine_.AddSystem(std::make_unique<TutorialPilot>());
    }
    engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    if (options_.headless) {
        engine_.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    } else {
        engine_.AddSystem(engine::SdlAudioDevice::OpenOrSilence());
    }
    // The renderer takes the window by reference, so AddWindow must have succeeded. A headless run
    // adds none of these.
    if (window_ != nullptr) {
        engine_.AddSystem(std::make_unique<engine::SdlVibration>());
        engine::SdlRendererOptions look;
        look.spriteFolder = content::AssetPath("sprites");
        // An empty name means that no font of the list is present; the renderer's own setting then
        // stays as it is.
        if (std::string font = engine::FontList::FirstPresent(content::AssetPath("fonts.txt"));
            !font.empty()) {
            look.fontFile = font;
        }
        engine_.AddSystem(std::make_unique<engine::SdlRenderer>(*window_, look));
        engine::ScreenCapture::SetFolder(ScreenshotFolder(options_));
    }
    return AddPositionTrace();
}

// SdlWindow reports failure by throwing, which is turned into false here so that Run can end with
// code 2.
bool Game::AddWindow() {
    engine::SdlWindowOptions look{options_.windowWidth, options_.windowHeight, options_.fullscreen,
                                  "Last Line", options_.renderer};
    // A replay's window only shows: the game's input comes from the replay.
    look.playerInput = !replay_;
    look.fullscreenAsked = [] { return Core::ControlBindings::Pressed(Core::Action::Fullscreen); };
    // A replay opens at the size of its first recorded frame instead of the one asked for; a
    // recording without frames keeps the asked size.
    if (replay_ && !replay_->frames.empty()) {
        look.width = replay_->frames.front().input.screenWidth;
        look.height = replay_->frames.front().input.screenHeight;
    }
    try {
        window_ = &engine_.AddSystem(std::make_unique<engine::SdlWindow>(look));
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr,
                     "Last Line cannot open a window (%s): without a display, run it with "
                     "--headless\n",
                     e.what());
        return false;
    }
    // Compared with look and not with options_, so that for a replay it is the recorded size that
    // is checked.
    if (window_->openedWidth() != look.width || window_->openedHeight() != look.height) {
        std::fprintf(stderr,
                     "--window %dx%d is larger than the display: the window opens at %dx%d\n",
                     look.width, look.height, window_->openedWidth(), window_->openedHeight());
    }
    return true;
}

// The window, or with none the frame's empty input, then the recorder, before anything that
// reads, writes or takes the frame's input. A replay's player stands in for both.
void Game::AddInputSource() {
    // Just one of player_ and recorder_ gets set. Loop tests player_ for its deltas, and
    // StartRecording leaves before it uses recorder_ when a replay is playing.
    if (replay_) {
        player_ = &engine_.AddSystem(std::make_unique<engine::ReplayPlayer>(replay_->frames));
    } else {
        if (options_.headless) {
            engine_.AddSystem(std::make_unique<engine::HeadlessInput>());
        }
        recorder_ = &engine_.AddSystem(std::make_unique<engine::InputRecorder>());
    }
    engine_.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(savedData_));
}

// No file name means no trace, which counts as success. PositionTrace reports failure by throwing.
bool Game::AddPositionTrace() {
    if (options_.positionsFile.empty()) {
        return true;
    }
    try {
        engine_.AddSystem(std::make_unique<PositionTrace>(options_.positionsFile));
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

// local_ and answersPending_ are taken from the inner services before those are moved into the
// counting wrapper. Moving a unique_ptr does not move its object, so they still refer to the right
// one. Offline, local_ stays null, and StartRecording then skips keeping replays.
void Game::AddSavedDataSystems() {
    engine_.AddSystem(std::make_unique<engine::LocalPreferences>(savedData_));
    std::unique_ptr<engine::GameServices> services;
    if (options_.servicesOffline) {
        auto offline = std::make_unique<engine::OfflineGameServices>();
        answersPending_ = [o = offline.get()] { return o->answersPending(); };
        services = std::move(offline);
    } else {
        auto local =
            std::make_unique<engine::LocalGameServices>(savedData_, content::GameServiceCatalog());
        answersPending_ = [l = local.get()] { return l->answersPending(); };
        local_ = local.get();
        // The leaderboard view shows the level chosen in the menu.
        local_->ShowDifficultyFrom([] { return Core::DifficultyName(Core::SavedDifficulty()); });
        services = std::move(local);
    }
    // The summary tells what the game sent to the achievements.
    services_ = &engine_.AddSystem(
        std::make_unique<Diagnostics::CountingGameServices>(std::move(services), counts_));
}

// The difficulty is saved last, so a level asked for on its own overrides one among the
// preferences. LoadReplayBytes resets it, so in a replay the recorded level stands.
void Game::ApplyPreferences() {
    engine::Preferences& preferences = engine::Preferences::Current();
    for (const auto& [key, value] : options_.preferences) {
        preferences.SetInt(key, value);
    }
    if (!options_.preferences.empty()) {
        preferences.Save();
    }
    if (options_.difficulty) {
        Core::SaveDifficulty(*options_.difficulty);
    }
}

// A new game is recorded from its first frame. The header names what besides the frames
// makes the game: its seed and start, the options that change its play, the player's sign-in
// and the preferences it starts with. A replayed game starts from the same.
bool Game::StartRecording() {
    // A replay is not recorded again; only the sign-in state is restored, before the scene loads
    // and can ask for it. Returns false only when the --record file cannot be written.
    if (replay_) {
        const auto& on = replay_->header.switches;
        if (std::find(on.begin(), on.end(), "signed-out") != on.end()) {
            services_->SignOut();
        }
        return true;
    }
    engine::ReplayHeader header;
    header.gameVersion = GameVersion();
    header.seed = *options_.seed;
    header.startScene = options_.scene;
    header.tuningHash = kTuningHash;
    // These texts must match what LoadReplayBytes looks for, or for "signed-out" the test above.
    // An option that changes play has to be added on both sides, or its replay would play another
    // game.
    header.switches.push_back(LevelTuningSwitch());
    if (options_.autopilot) {
        header.switches.push_back("autopilot");
    }
    if (options_.autopilotIdle) {
        header.switches.push_back("autopilot-idle");
    }
    if (options_.untilGameOver) {
        header.switches.push_back("until-game-over");
    }
    if (!services_->IsSignedIn()) {
        header.switches.push_back("signed-out");
    }
    if (options_.servicesOffline) {
        header.switches.push_back("services-offline");
    }
    if (options_.games) {
        header.switches.push_back(fmt::format("games={}", *options_.games));
    }
    // The file is played again as it stands then: its patterns are not in the tuning's hash.
    if (!options_.wavesFile.empty()) {
        header.switches.push_back("waves=" + options_.wavesFile);
    }
    // A replay starts on data in memory, so the header carries the values and ApplyPreferences
    // writes them back.
    if (auto* preferences = engine_.GetSystem<engine::LocalPreferences>()) {
        header.preferences = preferences->values();
    }
    // Shared by this object, the recorder and the callback below, which copies the pointer so that
    // the writer lives as long as it may be asked for its bytes.
    recording_ = std::make_shared<engine::ReplayWriter>(header);
    std::string error;
    // Recording goes on without a --record file as well, since the leaderboard takes its replays
    // from the writer's bytes.
    if (!options_.recordFile.empty() && !recording_->WriteTo(options_.recordFile, error)) {
        std::fprintf(stderr, "--record cannot write %s: %s\n", options_.recordFile.c_str(),
                     error.c_str());
        return false;
    }
    recorder_->Start(recording_);
    if (local_ != nullptr) {
        local_->KeepReplaysFrom([recording = recording_] { return recording->bytes(); });
        // Only notes the place and asks the engine to quit; Next hands the place on once Run has
        // returned.
        local_->OnWatchAsked([this](int rank) {
            watchAsked_ = rank;
            engine_.Quit();
        });
    }
    return true;
}

void Game::OpenServiceViews() {
    if (options_.scoresView) {
        services_->ShowLeaderboardsView();
    }
    if (options_.achievementsView) {
        services_->ShowAchievementsView();
    }
}

// Builds services of its own on the saved data, because it runs before AddSystems, while services_
// is still null.
int Game::PrintServices() const {
    engine::LocalGameServices services(savedData_, content::GameServiceCatalog());
    if (options_.printScores) {
        std::printf("%s", engine::listing::Leaderboards(services.AllLeaderboards()).c_str());
    }
    if (options_.printAchievements) {
        std::printf("%s", engine::listing::Achievements(services.Achievements()).c_str());
    }
    return 0;
}

// The step has three sources, each overriding the one before: the fixed headless step, the time
// measured with a window, and the recorded delta of a replay. A replay therefore advances by the
// steps it was played with, whatever the present frame rate.
void Game::Loop() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!Finished()) {
        float delta = kHeadlessFrame;
        if (!options_.headless) {
            Clock::time_point now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (player_ != nullptr) {
            auto recorded = player_->NextDelta();
            // After the last recorded frame the loop ends at once, without the wait for the
            // services that a quit gets.
            if (!recorded) {
                replayEnded_ = true;
                return;
            }
            delta = *recorded;
        }
        TakeDueScreenshots();
        engine_.Frame(delta);
    }
}

// A loop rather than a single test, as one long frame can pass several times: with 1 and 1.2 asked
// for and the clock at 1.5, both are taken before the next frame and the index moves by two.
void Game::TakeDueScreenshots() {
    while (screenshotsTaken_ < options_.screenshotAt.size() &&
           engine::Time::realTimeAsDouble() >= options_.screenshotAt[screenshotsTaken_]) {
        // Named after the time asked for, not the clock: the prefix "shot-" and 1.5 give
        // shot-1.5s.png.
        engine::ScreenCapture::CaptureToFile(fmt::format("{}{}s.png", options_.screenshotPrefix,
                                                         options_.screenshotAt[screenshotsTaken_]));
        ++screenshotsTaken_;
    }
}

// A quit leaves the game services a few frames to answer what was asked before it: the score of
// a game that just ended is reported once its sign-in is answered.
bool Game::Finished() {
    constexpr int kFramesToAnswer = 10;
    // Reaching the asked length ends the run without waiting for answers.
    if (LengthReached()) {
        return true;
    }
    if (!engine_.quitRequested()) {
        return false;
    }
    // The count rises only while answers are pending, as || stops at the first true side. If none
    // come, the tests see 0 to 9 and let ten more frames run; the next sees 10 and ends the loop.
    return !answersPending_() || framesAfterQuit_++ >= kFramesToAnswer;
}

// Either limit is enough. With neither set, the run lasts until a quit or the end of the replay.
bool Game::LengthReached() const {
    if (options_.frames && engine::Time::frameCount() >= *options_.frames) {
        return true;
    }
    return options_.seconds && engine::Time::realTimeAsDouble() >= *options_.seconds;
}

// Of one whole game, numbered from 1, or of the whole run.
void Game::PrintSummary(std::optional<int> game) const {
    const Diagnostics::RunCounts& c = *counts_;
    if (options_.scene == content::kTutorialScene) {
        PrintTutorialSummary();
        return;
    }
    auto total = [](const std::map<std::string, int>& counts) {
        int sum = 0;
        for (const auto& [kind, count] : counts) {
            sum += count;
        }
        return sum;
    };
    // Times to the millisecond: finer digits are float noise.
    auto milliseconds = [](double seconds) { return std::round(seconds * 1000) / 1000; };
    // Each start is rounded like the other times: 12.34567 becomes 12.346.
    std::vector<double> waveStarts;
    std::transform(c.waveStartSeconds.begin(), c.waveStartSeconds.end(),
                   std::back_inserter(waveStarts), milliseconds);
    // This JSON type keeps keys in the order they are added, so "game" leads the line when there
    // is one.
    nlohmann::ordered_json summary;
    if (game) {
        summary["game"] = *game;
    }
    // For one game the seconds come from its counts, for the whole run from the engine's clock.
    // The frames and errors are read the same way in both cases.
    summary.update(nlohmann::ordered_json{
        {"seed", *options_.seed},
        {"frames", engine::Time::frameCount()},
        {"gameSeconds", milliseconds(game ? c.gameSeconds : engine::Time::timeAsDouble())},
        {"wavesSpawned", c.wavesSpawned},
        {"waveStartSeconds", waveStarts},
        {"aliensKilled", c.aliensKilled},
        {"shotsFired", c.shotsFired},
        {"enemyShotsFired", c.enemyShotsFired},
        {"shipHits", c.shipHits},
        {"shipHealth", c.shipHealth},
        {"score", c.score},
        {"skillEvents", c.skillEvents},
        {"achievementIncrements", c.achievementIncrements},
        {"achievementUnlocks", c.achievementUnlocks},
        {"powerupsDropped", total(c.powerupsDropped)},
        {"powerupsCollected", total(c.powerupsCollected)},
        {"powerupsDroppedByKind", c.powerupsDropped},
        {"powerupsCollectedByKind", c.powerupsCollected},
        {"bonusAliensSpawned", c.bonusAliensSpawned},
        {"bonusAliensKilled", c.bonusAliensKilled},
        {"meteorsFallen", c.meteorsFallen},
        {"meteorsShotDown", c.meteorsShotDown},
        {"shipReloadSeconds", milliseconds(c.shipReloadSeconds)},
        {"difficulty", c.difficulty},
        {"gameOver", c.gameOver},
        {"gameOverCause", c.gameOverCause},
        {"errors", engine::Log::ErrorCount()},
    });
    // Without an indent, dump gives a single line, so several games print one line each. The flush
    // lets a reader on a pipe see a game's line while the next one plays.
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
}

// A run begun in the tutorial tells what it showed.
void Game::PrintTutorialSummary() const {
    const Diagnostics::RunCounts& c = *counts_;
    int collected = 0;
    for (const auto& [kind, count] : c.powerupsCollected) {
        collected += count;
    }
    // Values that PrintSummary also prints keep its key names and its rounding to the millisecond.
    nlohmann::ordered_json summary{
        {"seed", *options_.seed},
        {"frames", engine::Time::frameCount()},
        {"gameSeconds", std::round(engine::Time::timeAsDouble() * 1000) / 1000},
        {"pagesShown", c.pagesShown},
        {"powerupsCollected", collected},
        {"powerupsCollectedByKind", c.powerupsCollected},
        {"errors", engine::Log::ErrorCount()},
    };
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
}

}  // namespace app
