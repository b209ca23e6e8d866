// One headless frame of the play scene at its busiest with every effect of the game running at
// once: a full wave marching and firing, the ship steered from side to side (so the limit markers
// follow it and log its distance, heard by the log mirror), bursts shrinking and shivering, the
// danger zone pulsing, power-ups bobbing, flashing and glowing, the bonus alien blinking, the ship
// flashing and throwing sparks, the gas cloud rippling, drifting and changing colour, the music
// fading, and the hidden overlay counting frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/Templates.h"
#include "content/Tuning.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/Alien.h"
#include "game/Core/InstantiateComponent.h"
#include "game/Effects/SpriteGlowEffect.h"
#include "game/Effects/SpritePulseEffect.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPowerups = 3;

int Live(engine::Engine& engine, const std::string& name) {
    int count = 0;
    for (const auto& object : engine.scene().objects()) {
        count += object->name() == name && object->activeInHierarchy() && !object->isDestroyed();
    }
    return count;
}

int LiveAliens(engine::Engine& engine) {
    int count = 0;
    for (const auto& object : engine.scene().objects()) {
        auto* alien = object->GetComponent<Core::Alien>();
        count += alien != nullptr && alien->isActiveAndEnabled();
    }
    return count;
}

engine::SceneObject& Named(engine::Engine& engine, const char* name) {
    return *engine.scene().Find(name);
}

// Tops up what the game's own course removes: the power-ups are caught or fall away, the bonus
// alien crosses and goes, a flash cools out.
void KeepEveryEffectRunning(engine::Engine& engine) {
    const content::Templates& templates = content::Templates::Get();
    for (int i = Live(engine, "1 Up(Clone)"); i < kPowerups; ++i) {
        engine.Instantiate(*templates.upgrades.front(), {-9.0f + 6.0f * float(i), 4, 0},
                           engine::Quat::Identity());
    }
    if (Live(engine, "BonusAlien(Clone)") == 0) {
        engine.Instantiate(*templates.bonusAlien, {-13, 7, 0}, engine::Quat::Identity());
    }
    engine::SceneObject& ship = Named(engine, "SpaceShip");
    ship.GetComponent<SpriteGlowEffect>()->RunEffect();
    for (auto* spawner : ship.GetComponents<Core::InstantiateComponent>()) {
        if (spawner->template_ == templates.shipHitSparks) {
            spawner->Instantiate();
        }
    }
    Named(engine, "DangerZone").GetComponent<SpritePulseEffect>()->SetEnabled(true);
}

// The player's hand: the ship sweeps one way, then the other.
void Steer(bool right) {
    engine::Input::ReleaseKey(right ? engine::Key::Left : engine::Key::Right);
    engine::Input::PressKey(right ? engine::Key::Right : engine::Key::Left);
}

void StartWave(engine::Engine& engine) {
    engine.LoadSceneNow(content::kPlayScene);
    for (int i = 0; i < 240; ++i) {
        engine.Frame(kFrame);
    }
    KeepEveryEffectRunning(engine);
}

void PlaySceneFrameWithEveryEffect(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Random::SetGlobalSeed(1);
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
    content::RegisterScenes(engine, {});
    StartWave(engine);
    bool right = true;
    for (auto _ : state) {
        engine.Frame(kFrame);
        if (state.iterations() % 64 == 0) {
            state.PauseTiming();
            Steer(right = !right);
            if (LiveAliens(engine) < 45) {
                StartWave(engine);
            } else {
                KeepEveryEffectRunning(engine);
            }
            state.ResumeTiming();
        }
    }
    state.counters["aliens"] = LiveAliens(engine);
    state.counters["bursts"] = Live(engine, "Explosion(Clone)");
    state.counters["powerups"] = Live(engine, "1 Up(Clone)");
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::Input::Reset();
    engine::Log::SetQuiet(false);
}

}  // namespace

BENCHMARK(PlaySceneFrameWithEveryEffect)->Unit(benchmark::kMicrosecond);
