// Delayed calls among many that wait: asking for one, running those that come due, cancelling.
// A busy scene keeps hundreds of calls waiting (spawns, removals, cooldowns), so what one call
// costs must not grow with the number of the others.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far beyond any run of a benchmark, so that these calls only wait.
constexpr float kNever = 1e9f;

// A headless engine with `pending` delayed calls waiting.
class Waiting {
public:
    explicit Waiting(std::int64_t pending) {
        for (std::int64_t i = 0; i < pending; ++i) {
            engine.Invoke(kNever, [] {});
        }
    }

    engine::Engine engine;
};

// One call asked for and run in the next frame, while the others wait.
void BM_InvokeAndRunOne(benchmark::State& state) {
    Waiting waiting(state.range(0));
    std::int64_t runs = 0;
    for (auto _ : state) {
        waiting.engine.Invoke(0, [&runs] { ++runs; });
        waiting.engine.Frame(kFrame);
    }
    if (runs != state.iterations()) {
        state.SkipWithError("a delayed call did not run in its frame");
    }
    state.SetItemsProcessed(runs);
}

// As many calls as are waiting, all asked for at once and all due in the same frame.
void BM_InvokeAndRunAllDue(benchmark::State& state) {
    engine::Engine engine;
    const std::int64_t count = state.range(0);
    std::int64_t runs = 0;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < count; ++i) {
            engine.Invoke(0, [&runs] { ++runs; });
        }
        engine.Frame(kFrame);
    }
    if (runs != state.iterations() * count) {
        state.SkipWithError("a delayed call did not run in its frame");
    }
    state.SetItemsProcessed(runs);
}

// One call asked for and cancelled again, while the others wait.
void BM_InvokeAndCancel(benchmark::State& state) {
    Waiting waiting(state.range(0));
    for (auto _ : state) {
        waiting.engine.CancelInvoke(waiting.engine.Invoke(kNever, [] {}));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_InvokeAndRunOne)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_InvokeAndRunAllDue)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvokeAndCancel)->Arg(10)->Arg(1000)->Arg(100000);
