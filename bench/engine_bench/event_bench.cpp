#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "common/floor_ratio.h"
#include "engine/core/event.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine_bench/floors.h"

namespace {

class Counter : public engine::Behaviour {
  public:
    void OnValue(int v) { total += v; }
    long long total = 0;
};

// One raise over N subscribers, half of them methods bound to a live owner (the liveness check is on
// the measured path) and half plain lambdas, against its floor: a loop calling N std::functions that
// do the same work. A block is 256 raises, so the clock is read rarely.
void BM_EventRaise(benchmark::State& state) {
    constexpr int kRaisesPerBlock = 256;
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    engine::Event<int> event;
    auto* counter = engine::GameObject::Create("c")->AddComponent<Counter>();
    long long lambdaTotal = 0;
    std::vector<std::function<void(int)>> floor;
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) {
            event.Subscribe(counter, &Counter::OnValue);
            floor.emplace_back([counter](int v) { counter->OnValue(v); });
        } else {
            event.Subscribe([&lambdaTotal](int v) { lambdaTotal += v; });
            floor.emplace_back([&lambdaTotal](int v) { lambdaTotal += v; });
        }
    }
    event.Raise(1);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        ratio.Engine(state, [&] {
            for (int i = 0; i < kRaisesPerBlock; ++i) event.Raise(1);
        });
        ratio.Floor([&] {
            for (int i = 0; i < kRaisesPerBlock; ++i) bench::CallAll(floor, 1);
        });
    }
    ratio.Report(state, kRaisesPerBlock);
    benchmark::DoNotOptimize(counter->total + lambdaTotal);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64)->Apply(bench::FloorBenchmark);

}  // namespace
