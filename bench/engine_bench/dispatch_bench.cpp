#include <benchmark/benchmark.h>

#include "common/alloc_counter.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace {

class Spinner : public engine::Behaviour {
  public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame over N behaviours that each override Update: the cost per Update call is time / N.
void BM_UpdateDispatch(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
    runtime.Tick(1.0 / 60.0);
    const auto before = bench::AllocationCount();
    for (auto _ : state) runtime.Tick(1.0 / 60.0);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["per_update_ns"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

}  // namespace
