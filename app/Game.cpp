#include "app/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "content/Scenes.h"
#include "content/WaveFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/ScreenCapture.h"

namespace app {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

int Total(const std::map<std::string, int>& counts) {
    int total = 0;
    for (const auto& [kind, count] : counts) {
        total += count;
    }
    return total;
}

// {"1 Up":2,"Rapid Fire":3}; the labels are our own and need no escaping.
std::string JsonCounts(const std::map<std::string, int>& counts) {
    std::string json = "{";
    for (const auto& [kind, count] : counts) {
        json += fmt::format(R"({}"{}":{})", json.size() > 1 ? "," : "", kind, count);
    }
    return json + "}";
}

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
        std::error_code error;
        std::filesystem::create_directories(options_.dataDir, error);
        if (error) {
            std::fprintf(stderr, "cannot use %s as the data folder: %s\n", options_.dataDir.c_str(),
                         error.message().c_str());
            return 2;
        }
    }
    std::sort(options_.screenshotAt.begin(), options_.screenshotAt.end());
    if (!AddSystems()) {
        return 2;
    }
    content::RegisterScenes(
        engine_, {options_.autopilot, counts_, options_.untilGameOver, options_.autopilotIdle});
    if (!engine_.HasScene(options_.scene)) {
        std::fprintf(stderr, "there is no scene %d yet\n", options_.scene);
        return 2;
    }
    engine_.LoadSceneNow(options_.scene);
    Loop();
    engine_.Shutdown();
    if (options_.summary) {
        PrintSummary();
    }
    return 0;
}

bool Game::AddSystems() {
    engine::SdlWindow* window = nullptr;
    if (!options_.headless) {
        try {
            window = &engine_.AddSystem(std::make_unique<engine::SdlWindow>(
                engine::SdlWindowOptions{options_.windowWidth, options_.windowHeight,
                                         options_.fullscreen, "Last Line"}));
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr,
                         "Last Line cannot open a window (%s).\n"
                         "Without a display, run it with --headless.\n",
                         e.what());
            return false;
        }
    }
    engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine_.AddSystem(engine::AudioDevice::Create(options_.headless ? engine::AudioBackend::Silent
                                                                    : engine::AudioBackend::Sdl));
    if (window != nullptr) {
        engine::SdlRendererOptions look;
        look.spriteFolder = content::AssetPath("sprites");
        engine_.AddSystem(std::make_unique<engine::SdlRenderer>(*window, look));
    }
    return true;
}

void Game::Loop() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!engine_.quitRequested() && !LengthReached()) {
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

bool Game::LengthReached() const {
    if (options_.frames && engine::Time::frameCount() >= *options_.frames) {
        return true;
    }
    return options_.seconds && engine::Time::realTimeAsDouble() >= *options_.seconds;
}

void Game::PrintSummary() const {
    const Diagnostics::RunCounts& c = *counts_;
    std::printf(
        "%s\n",
        fmt::format(R"({{"seed":{},"frames":{},"gameSeconds":{:.3f},"wavesSpawned":{},)"
                    R"("aliensKilled":{},"shotsFired":{},"enemyShotsFired":{},"shipHits":{},)"
                    R"("shipHealth":{},)"
                    R"("powerupsDropped":{},"powerupsCollected":{},)"
                    R"("powerupsDroppedByKind":{},"powerupsCollectedByKind":{},)"
                    R"("bonusAliensSpawned":{},"bonusAliensKilled":{},)"
                    R"("meteorsFallen":{},"meteorsShotDown":{},"shipReloadSeconds":{:.3f},)"
                    R"("gameOver":{},"gameOverCause":"{}","errors":{}}})",
                    options_.seed ? std::to_string(*options_.seed) : "null",
                    engine::Time::frameCount(), engine::Time::timeAsDouble(), c.wavesSpawned,
                    c.aliensKilled, c.shotsFired, c.enemyShotsFired, c.shipHits, c.shipHealth,
                    Total(c.powerupsDropped), Total(c.powerupsCollected),
                    JsonCounts(c.powerupsDropped), JsonCounts(c.powerupsCollected),
                    c.bonusAliensSpawned, c.bonusAliensKilled, c.meteorsFallen, c.meteorsShotDown,
                    c.shipReloadSeconds, c.gameOver ? "true" : "false", c.gameOverCause,
                    engine::Log::ErrorCount())
            .c_str());
}

}  // namespace app
