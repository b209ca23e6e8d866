// The physics side of a wave's march: each of `n` aliens steps, then looks along its line of
// fire before the next one steps, as the aliens' shooting does within one update. The argument
// is the number of aliens, each a kinematic body with a box; a bare ray cast over the same
// bodies with nothing moved is measured beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kPerRow = 11;
constexpr float kSpacing = 1.5f;

// A formation of `count` aliens in rows of eleven, one frame old.
class Formation {
public:
    explicit Formation(int count) {
        engine::Log::SetQuiet(true);
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& alien = engine.CreateObject("Alien");
            alien.setPosition(PlaceOf(i, 0));
            alien.AddComponent<engine::Rigidbody>().setType(engine::BodyType::Kinematic);
            alien.AddComponent<engine::BoxCollider>();
            aliens.push_back(&alien);
        }
        engine.Frame(1.0f / 60.0f);
    }
    ~Formation() { engine::Log::SetQuiet(false); }

    static engine::Vec3 PlaceOf(int i, float step) {
        return {static_cast<float>(i % kPerRow) * kSpacing + step,
                static_cast<float>(i / kPerRow) * kSpacing, 0};
    }
    // Down from the alien, past its own box.
    bool Look(const engine::SceneObject& alien) {
        engine::Vec3 at = alien.position();
        auto hit = world().Raycast({at.x, at.y - 0.6f}, {0, -1},
                                   [](const engine::Collider&) { return true; });
        return hit.has_value();
    }
    engine::PhysicsWorld& world() { return *engine.GetSystem<engine::PhysicsWorld>(); }

    engine::Engine engine;
    std::vector<engine::SceneObject*> aliens;
};

void EachStepsThenLooks(benchmark::State& state) {
    Formation formation(static_cast<int>(state.range(0)));
    float step = 0;
    for (auto _ : state) {
        step = step == 0 ? 0.25f : 0;
        for (std::size_t i = 0; i < formation.aliens.size(); ++i) {
            formation.aliens[i]->setPosition(Formation::PlaceOf(static_cast<int>(i), step));
            benchmark::DoNotOptimize(formation.Look(*formation.aliens[i]));
        }
    }
    state.counters["aliens"] = static_cast<double>(formation.aliens.size());
}

void LooksWithoutMoves(benchmark::State& state) {
    Formation formation(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (engine::SceneObject* alien : formation.aliens) {
            benchmark::DoNotOptimize(formation.Look(*alien));
        }
    }
    state.counters["aliens"] = static_cast<double>(formation.aliens.size());
}

}  // namespace

BENCHMARK(EachStepsThenLooks)
    ->Arg(55)
    ->Arg(220)
    ->Arg(880)
    ->Arg(3520)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LooksWithoutMoves)->Arg(55)->Arg(220)->Arg(880)->Arg(3520)->Unit(benchmark::kMicrosecond);
