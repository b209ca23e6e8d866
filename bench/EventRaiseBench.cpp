#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Event/GameEvent.h"
#include "game/Event/GameEventListener.h"

// Counts heap allocations while `counting` is set, so that a raise can be checked to allocate
// nothing beyond the record its raiser made.
namespace {
std::size_t allocations = 0;
bool counting = false;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// Kept out of line: inlined, GCC would see free() meet memory from `new` and warn.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The handler every listener and slot is bound to: a little work the compiler cannot drop.
class Sum : public engine::Component {
public:
    void Add(const Event::GameEventArgsPtr& eventArgs) {
        total += eventArgs->time;
        benchmark::DoNotOptimize(total);
    }

private:
    double total = 0;
};

// An engine with a sender and `count` listeners of one channel, each bound to its own Sum;
// the listeners for one sender stand on the sender, as they must.
class Wiring {
public:
    Wiring(int count, bool perSender) {
        engine::Log::SetQuiet(true);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& host = perSender ? sender : engine.CreateObject("Listener");
            host.SetActive(false);
            auto& listener = host.AddComponent<Event::GameEventListener>();
            auto& sum = host.AddComponent<Sum>();
            listener.Event = channel;
            listener.InstanceListener = perSender;
            listener.Response.Add(&sum, &Sum::Add);
            host.SetActive(true);
            sums.push_back(&sum);
        }
    }

    engine::Engine engine;
    engine::SceneObject& sender = engine.CreateObject("Sender");
    std::shared_ptr<Event::GameEvent> channel = std::make_shared<Event::GameEvent>("Moved");
    std::vector<Sum*> sums;
};

void ReportAllocations(benchmark::State& state, std::size_t counted) {
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}

void RaiseChannel(benchmark::State& state, bool perSender) {
    Wiring wiring(static_cast<int>(state.range(0)), perSender);
    allocations = 0;
    for (auto _ : state) {
        auto record = std::make_shared<Event::GameEventArgs>(&wiring.sender, 1.0f);
        counting = true;
        wiring.channel->Raise(record);
        counting = false;
    }
    ReportAllocations(state, allocations);
}

// The delivery alone, with one record raised again and again.
void BM_ChannelRaiseOnly(benchmark::State& state) {
    Wiring wiring(static_cast<int>(state.range(0)), false);
    auto record = std::make_shared<Event::GameEventArgs>(&wiring.sender, 1.0f);
    for (auto _ : state) {
        wiring.channel->Raise(record);
    }
}

void BM_ChannelAllSenders(benchmark::State& state) {
    RaiseChannel(state, false);
}
void BM_ChannelPerSender(benchmark::State& state) {
    RaiseChannel(state, true);
}

using Signal = boost::signals2::signal<void(const Event::GameEventArgsPtr&)>;

// With `tracked`, each slot follows its handler's life as our response lists do: a slot whose
// component is gone is not called.
void Connect(Signal& signal, const Wiring& wiring, bool tracked) {
    for (Sum* sum : wiring.sums) {
        Signal::slot_type slot(
            [sum](const Event::GameEventArgsPtr& eventArgs) { sum->Add(eventArgs); });
        if (tracked) {
            slot.track_foreign(sum->weak_from_this());
        }
        signal.connect(slot);
    }
}

void Signals2EmitOnly(benchmark::State& state, bool tracked) {
    Wiring wiring(static_cast<int>(state.range(0)), false);
    Signal signal;
    Connect(signal, wiring, tracked);
    auto record = std::make_shared<Event::GameEventArgs>(&wiring.sender, 1.0f);
    for (auto _ : state) {
        signal(record);
    }
}

void BM_Signals2EmitOnly(benchmark::State& state) {
    Signals2EmitOnly(state, false);
}
void BM_Signals2TrackedEmitOnly(benchmark::State& state) {
    Signals2EmitOnly(state, true);
}

void Signals2(benchmark::State& state, bool tracked) {
    Wiring wiring(static_cast<int>(state.range(0)), false);
    Signal signal;
    Connect(signal, wiring, tracked);
    allocations = 0;
    for (auto _ : state) {
        auto record = std::make_shared<Event::GameEventArgs>(&wiring.sender, 1.0f);
        counting = true;
        signal(record);
        counting = false;
    }
    ReportAllocations(state, allocations);
}

void BM_Signals2(benchmark::State& state) {
    Signals2(state, false);
}
void BM_Signals2Tracked(benchmark::State& state) {
    Signals2(state, true);
}

}  // namespace

BENCHMARK(BM_ChannelAllSenders)->Arg(0)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_ChannelPerSender)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2)->Arg(0)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2Tracked)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_ChannelRaiseOnly)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2EmitOnly)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_Signals2TrackedEmitOnly)->Arg(1)->Arg(10)->Arg(100);
