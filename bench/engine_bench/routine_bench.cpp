/*
 * Measures how much a frame costs when nearly all its work is resuming coroutines. Host components
 * own the routines, which share one counter of their resumes, and each iteration is a single tick.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/alloc_counter.h"
#include "engine/core/gameobject.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace {

class Host : public engine::Behaviour {};

// Never returns, so the number of waiting routines stays the same for the whole measurement.
engine::Routine EveryFrame(std::int64_t* resumes) {
    for (;;) {
        ++*resumes;
        co_await engine::Wait::NextFrame();
    }
}

// One frame over N routines that each wait for the next frame: the cost per resume is time / N.
void BM_RoutineResume(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    constexpr int kRoutinesPerHost = 100;
    std::int64_t resumes = 0;
    for (int i = 0; i < n; i += kRoutinesPerHost) {
        auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
        // The second condition cuts the last host short when n is no multiple of 100: n = 250
        // gives hosts of 100, 100 and 50.
        for (int j = 0; j < kRoutinesPerHost && i + j < n; ++j) host->StartCoroutine(EveryFrame(&resumes));
    }
    // One frame runs ahead of the count, so what it allocates is not charged to the iterations.
    runtime.Tick(1.0 / 60.0);
    const auto before = bench::AllocationCount();
    for (auto _ : state) runtime.Tick(1.0 / 60.0);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    // The flags give time / (n * iterations), in seconds: a frame of 200 us over 10000 routines
    // yields 2e-8, which is 20 ns.
    state.counters["per_resume_ns"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

}  // namespace
