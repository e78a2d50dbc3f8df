#include <benchmark/benchmark.h>

#include "common/alloc_counter.h"
#include "engine/core/event.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace {

class Counter : public engine::Behaviour {
  public:
    void OnValue(int v) { total += v; }
    long long total = 0;
};

// One raise over N subscribers, half of them methods bound to a live owner (the liveness check is on
// the measured path) and half plain lambdas.
void BM_EventRaise(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    engine::Event<int> event;
    auto* counter = engine::GameObject::Create("c")->AddComponent<Counter>();
    long long lambdaTotal = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 2 == 0) {
            event.Subscribe(counter, &Counter::OnValue);
        } else {
            event.Subscribe([&lambdaTotal](int v) { lambdaTotal += v; });
        }
    }
    event.Raise(1);
    const auto before = bench::AllocationCount();
    for (auto _ : state) event.Raise(1);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(counter->total + lambdaTotal);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
