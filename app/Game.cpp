#include "app/Game.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MenuPilot.h"
#include "app/SavedDataPath.h"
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
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlVibration.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/ScreenCapture.h"
#include "game/Diagnostics/CountingGameServices.h"

namespace app {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

}  // namespace

Game::Game(const Options& options) : options_(options) {}

int Game::Run() {
    if (!options_.logFile.empty() && !engine::Log::SetFile(options_.logFile)) {
        std::fprintf(stderr, "cannot write the log to %s\n", options_.logFile.c_str());
        return 2;
    }
    if (options_.seed) {
        engine::Random::SetGlobalSeed(*options_.seed);
    }
    if (!options_.dataDir.empty()) {
        // A folder that cannot be made is reported by the saved data, which then lives in
        // memory: the game goes on.
        std::error_code ignored;
        std::filesystem::create_directories(options_.dataDir, ignored);
    }
    savedData_ = engine::SavedData::Open(SavedDataPath(options_));
    if (options_.printScores || options_.printAchievements) {
        return PrintServices();
    }
    if (!engine::DataFolder::Current().found()) {
        std::fprintf(stderr, "%s\n", engine::DataFolder::Current().problem().c_str());
        return 2;
    }
    std::sort(options_.screenshotAt.begin(), options_.screenshotAt.end());
    if (!AddSystems()) {
        return 2;
    }
    content::RegisterScenes(
        engine_, {options_.autopilot, counts_, options_.untilGameOver, options_.autopilotIdle,
                  options_.wavesFile, [this] { exitCode_ = 2; }});
    if (!engine_.HasScene(options_.scene)) {
        std::fprintf(stderr, "there is no scene %d yet\n", options_.scene);
        return 2;
    }
    ApplyPreferences();
    engine_.LoadSceneNow(options_.scene);
    OpenServiceViews();
    Loop();
    engine_.Shutdown();
    // Whole games have told their summaries as they ended.
    if (options_.summary && !options_.games) {
        PrintSummary(std::nullopt);
    }
    return exitCode_;
}

bool Game::AddSystems() {
    engine::SdlWindow* window = nullptr;
    if (!options_.headless) {
        try {
            window = &engine_.AddSystem(std::make_unique<engine::SdlWindow>(
                engine::SdlWindowOptions{options_.windowWidth, options_.windowHeight,
                                         options_.fullscreen, "Last Line", options_.renderer}));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr,
                         "Last Line cannot open a window (%s).\n"
                         "Without a display, run it with --headless.\n",
                         e.what());
            return false;
        }
        engine_.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(savedData_));
    } else {
        engine_.AddSystem(std::make_unique<engine::HeadlessInput>());
        engine_.AddSystem(std::make_unique<engine::LocalFrameTelemetry>(savedData_));
    }
    AddSavedDataSystems();
    ads_ = &engine_.AddSystem(std::make_unique<engine::LocalAds>(content::GameHouseAd()));
    if (options_.games) {
        engine_.AddSystem(std::make_unique<MenuPilot>(*options_.games, *ads_, [this](int game) {
            if (options_.summary) {
                PrintSummary(game);
            }
        }));
    }
    engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    if (options_.headless) {
        engine_.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    } else {
        engine_.AddSystem(engine::SdlAudioDevice::OpenOrSilence());
    }
    if (window != nullptr) {
        engine_.AddSystem(std::make_unique<engine::SdlVibration>());
        engine::SdlRendererOptions look;
        look.spriteFolder = content::AssetPath("sprites");
        if (std::string font = engine::FontList::FirstPresent(content::AssetPath("fonts.txt"));
            !font.empty()) {
            look.fontFile = font;
        }
        engine_.AddSystem(std::make_unique<engine::SdlRenderer>(*window, look));
        engine::ScreenCapture::SetFolder(ScreenshotFolder(options_));
    }
    return true;
}

// After the window, so that the services' views see the frame's input before the game.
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
        services = std::move(local);
    }
    // The summary tells what the game sent to the achievements.
    services_ = &engine_.AddSystem(
        std::make_unique<Diagnostics::CountingGameServices>(std::move(services), counts_));
}

void Game::ApplyPreferences() {
    if (options_.preferences.empty()) {
        return;
    }
    engine::Preferences& preferences = engine::Preferences::Current();
    for (const auto& [key, value] : options_.preferences) {
        preferences.SetInt(key, value);
    }
    preferences.Save();
}

void Game::OpenServiceViews() {
    if (options_.scoresView) {
        services_->ShowLeaderboardsView();
    }
    if (options_.achievementsView) {
        services_->ShowAchievementsView();
    }
}

int Game::PrintServices() const {
    engine::LocalGameServices services(savedData_, content::GameServiceCatalog());
    if (options_.printScores) {
        std::printf("%s", engine::listing::Leaderboards(services.Leaderboards()).c_str());
    }
    if (options_.printAchievements) {
        std::printf("%s", engine::listing::Achievements(services.Achievements()).c_str());
    }
    return 0;
}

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
        TakeDueScreenshots();
        engine_.Frame(delta);
    }
}

void Game::TakeDueScreenshots() {
    while (screenshotsTaken_ < options_.screenshotAt.size() &&
           engine::Time::realTimeAsDouble() >= options_.screenshotAt[screenshotsTaken_]) {
        engine::ScreenCapture::CaptureToFile(fmt::format("{}{}s.png", options_.screenshotPrefix,
                                                         options_.screenshotAt[screenshotsTaken_]));
        ++screenshotsTaken_;
    }
}

// A quit leaves the game services a few frames to answer what was asked before it: the score of
// a game that just ended is reported once its sign-in is answered.
bool Game::Finished() {
    constexpr int kFramesToAnswer = 10;
    if (LengthReached()) {
        return true;
    }
    if (!engine_.quitRequested()) {
        return false;
    }
    return !answersPending_() || framesAfterQuit_++ >= kFramesToAnswer;
}

bool Game::LengthReached() const {
    if (options_.frames && engine::Time::frameCount() >= *options_.frames) {
        return true;
    }
    return options_.seconds && engine::Time::realTimeAsDouble() >= *options_.seconds;
}

// Of one whole game, numbered from 1, or of the whole run.
void Game::PrintSummary(std::optional<int> game) const {
    const Diagnostics::RunCounts& c = *counts_;
    auto total = [](const std::map<std::string, int>& counts) {
        int sum = 0;
        for (const auto& [kind, count] : counts) {
            sum += count;
        }
        return sum;
    };
    // Times to the millisecond: finer digits are float noise.
    auto milliseconds = [](double seconds) { return std::round(seconds * 1000) / 1000; };
    std::vector<double> waveStarts;
    std::transform(c.waveStartSeconds.begin(), c.waveStartSeconds.end(),
                   std::back_inserter(waveStarts), milliseconds);
    nlohmann::ordered_json summary;
    if (game) {
        summary["game"] = *game;
    }
    summary.update(nlohmann::ordered_json{
        {"seed", options_.seed ? nlohmann::ordered_json(*options_.seed) : nullptr},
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
        {"gameOver", c.gameOver},
        {"gameOverCause", c.gameOverCause},
        {"errors", engine::Log::ErrorCount()},
    });
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
}

}  // namespace app
