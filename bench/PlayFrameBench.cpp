// One headless frame of the play scene at its busiest: a full wave marching and firing while the
// ship fires, with physics and the silent audio device, as a --headless run. The argument is the
// formation's size: 55 is the game's own wave (5 rows of 11); the larger ones stack more rows of
// 11 above it, so that the cost of a frame can be seen to grow with the number of aliens.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "content/Scenes.h"
#include "content/Tuning.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/Alien.h"
#include "game/Core/ClassicSpawner.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames played between two fresh waves, so that the ship's shots never thin a wave out much
// and every size is measured at its full strength.
constexpr int kFramesPerWave = 600;

int LiveAliens(engine::Engine& engine) {
    int count = 0;
    for (const auto& object : engine.scene().objects()) {
        auto* alien = object->GetComponent<Core::Alien>();
        count += alien != nullptr && alien->isActiveAndEnabled();
    }
    return count;
}

Core::ClassicSpawner& Spawner(engine::Engine& engine) {
    for (const auto& object : engine.scene().objects()) {
        if (auto* spawner = object->GetComponent<Core::ClassicSpawner>()) {
            return *spawner;
        }
    }
    throw std::logic_error("the play scene has no wave spawner");
}

// Loads the play scene with a formation of `aliens` and plays until the wave stands in place
// and marches. Its rows grow upwards from where the game's own bottom row stands, and they
// appear one a frame, the fastest the appear strategies go.
void StartWave(engine::Engine& engine, int aliens) {
    engine.LoadSceneNow(content::kPlayScene);
    Core::ClassicSpawner& spawner = Spawner(engine);
    spawner.y = aliens / spawner.x;
    spawner.Delay = 0;
    engine::Vec3 origin = content::tuning::kSpawnPoint;
    origin.y += 0.9f * static_cast<float>(spawner.y - content::tuning::kRows);
    spawner.SpawnPoint->setPosition(origin);
    int settle = aliens + 60;
    for (int i = 0; i < settle; ++i) {
        engine.Frame(kFrame);
    }
}

void PlaySceneFrame(benchmark::State& state) {
    const int aliens = static_cast<int>(state.range(0));
    engine::Log::SetQuiet(true);
    engine::Random::SetGlobalSeed(1);
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    content::RegisterScenes(engine, {});
    StartWave(engine, aliens);
    int framesOfWave = 0;
    int aliensMeasured = LiveAliens(engine);
    for (auto _ : state) {
        if (framesOfWave == kFramesPerWave) {
            state.PauseTiming();
            StartWave(engine, aliens);
            framesOfWave = 0;
            state.ResumeTiming();
        }
        engine.Frame(kFrame);
        ++framesOfWave;
    }
    state.counters["aliens"] = aliensMeasured;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Log::SetQuiet(false);
}

}  // namespace

BENCHMARK(PlaySceneFrame)->Arg(55)->Arg(220)->Arg(880)->Arg(3520)->Unit(benchmark::kMicrosecond);
