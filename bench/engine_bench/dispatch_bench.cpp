#include <benchmark/benchmark.h>

#include <vector>

#include "common/floor_ratio.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine_bench/floors.h"

namespace {

class Spinner : public engine::Behaviour {
  public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame over N behaviours that each override Update, against its floor: a plain loop of virtual
// Update calls over the same behaviours. engine_ns is the frame's time per behaviour.
void BM_UpdateDispatch(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    std::vector<engine::Behaviour*> behaviours;
    for (int i = 0; i < n; ++i)
        behaviours.push_back(engine::GameObject::Create("s")->AddComponent<Spinner>());
    runtime.Tick(1.0 / 60.0);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        ratio.Engine(state, [&] { runtime.Tick(1.0 / 60.0); });
        ratio.Floor([&] { bench::CallUpdates(behaviours); });
    }
    ratio.Report(state, n);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Apply(bench::FloorBenchmark);

}  // namespace
