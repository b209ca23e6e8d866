// Offering one kill and one enemy shot's step to the nine rules of the play scene, with a full
// wave standing and 30 enemy shots in flight, as the detector hears them during play.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/Scenes.h"
#include "content/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/headless/SilentAudioDevice.h"
#include "game/Core/Alien.h"
#include "game/Manager/SkillshotManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShotsInFlight = 30;

struct Play {
    engine::Engine engine;
    Manager::SkillshotManager* detector = nullptr;
    // An alien in the middle of the wave: every kill rule is asked, the regular one accepts.
    engine::SceneObject* alien = nullptr;
    std::vector<engine::SceneObject*> shots;

    Play() {
        engine::Log::SetQuiet(true);
        engine::Random::SetGlobalSeed(1);
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        engine.AddSystem(engine::SilentAudioDevice::ForHeadlessRun());
        content::RegisterScenes(engine, {});
        engine.LoadSceneNow(content::kPlayScene);
        for (int i = 0; i < 240; ++i) {
            engine.Frame(kFrame);
        }
        detector =
            engine.scene().Find("SkillshotManager")->GetComponent<Manager::SkillshotManager>();
        std::vector<Core::Alien*> aliens =
            engine.scene().Find("Formation")->GetComponentsInChildren<Core::Alien>();
        alien = &aliens[aliens.size() / 2]->sceneObject();
        // Spread over the field above the ship, where no dodge rule takes them.
        for (int i = 0; i < kShotsInFlight; ++i) {
            shots.push_back(&engine.Instantiate(*content::Templates::Get().enemyProjectile,
                                                {-12.0f + 0.8f * i, -1.0f + 0.1f * (i % 10), 0},
                                                engine::Quat::Identity()));
        }
        engine.Frame(kFrame);
    }
    ~Play() { engine::Log::SetQuiet(false); }
};

void OfferKill(benchmark::State& state) {
    Play play;
    // A second apart: no chain, so that each offer asks every kill rule.
    float time = engine::Time::time();
    for (auto _ : state) {
        time += 1;
        play.detector->OnKilled(std::make_shared<Event::GameEventArgs>(play.alien, time));
    }
}

void OfferStep(benchmark::State& state) {
    Play play;
    std::size_t next = 0;
    for (auto _ : state) {
        engine::SceneObject* shot = play.shots[next++ % play.shots.size()];
        play.detector->OnMoved(std::make_shared<Event::GameEventArgs>(shot, engine::Time::time()));
    }
}

void OfferKillAndStep(benchmark::State& state) {
    Play play;
    float time = engine::Time::time();
    std::size_t next = 0;
    for (auto _ : state) {
        time += 1;
        play.detector->OnKilled(std::make_shared<Event::GameEventArgs>(play.alien, time));
        engine::SceneObject* shot = play.shots[next++ % play.shots.size()];
        play.detector->OnMoved(std::make_shared<Event::GameEventArgs>(shot, time));
    }
}

}  // namespace

BENCHMARK(OfferKill)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfferStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfferKillAndStep)->Unit(benchmark::kMicrosecond);
