// One headless frame of the play scene at its busiest: a full wave of 55 aliens marching and
// firing while the ship fires, with physics and the silent audio device, as a --headless run.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/Alien.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

int LiveAliens(engine::Engine& engine) {
    int count = 0;
    for (const auto& object : engine.scene().objects()) {
        auto* alien = object->GetComponent<Core::Alien>();
        count += alien != nullptr && alien->isActiveAndEnabled();
    }
    return count;
}

// Loads the play scene and plays until the first wave stands in place and marches.
void StartWave(engine::Engine& engine) {
    engine.LoadSceneNow(content::kPlayScene);
    for (int i = 0; i < 240; ++i) {
        engine.Frame(kFrame);
    }
}

void PlaySceneFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Random::SetGlobalSeed(1);
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    content::RegisterScenes(engine, {});
    StartWave(engine);
    for (auto _ : state) {
        engine.Frame(kFrame);
        // The ship's shots thin the wave out; start a full one again before it gets quiet.
        if (state.iterations() % 64 == 0) {
            state.PauseTiming();
            if (LiveAliens(engine) < 45) {
                StartWave(engine);
            }
            state.ResumeTiming();
        }
    }
    state.counters["aliens"] = LiveAliens(engine);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Log::SetQuiet(false);
}

}  // namespace

BENCHMARK(PlaySceneFrame)->Unit(benchmark::kMicrosecond);
