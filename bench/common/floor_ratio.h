#pragma once
// Times a hot path of the engine and its floor (the same work written by hand, without the engine)
// in alternating blocks of one benchmark, so both see the same clock speed and caches. Absolute
// times drift between runs on these machines; the ratio within one run does not. Reports the
// counters "ratio" (engine time / floor time), "engine_ns" and "floor_ns" (per item) and "allocs"
// (heap allocations of the engine blocks per iteration). Register the benchmark with
// `->Apply(bench::FloorBenchmark)`: its time is the engine blocks' alone, and it runs a few times
// and reports the mean, median and spread of each counter, as one run on a busy machine may be off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "common/alloc_counter.h"

namespace bench {

inline void FloorBenchmark(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

class FloorRatio {
  public:
    // Runs one engine block and makes it the iteration's time.
    template <class F>
    void Engine(benchmark::State& state, F&& block) {
        const std::uint64_t allocationsBefore = AllocationCount();
        const auto start = Clock::now();
        block();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        allocations_ += AllocationCount() - allocationsBefore;
        engineSeconds_ += seconds;
        state.SetIterationTime(seconds);
    }

    template <class F>
    void Floor(F&& block) {
        const auto start = Clock::now();
        block();
        floorSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
    }

    // `itemsPerBlock`: updates, raises or tween steps that one block runs.
    void Report(benchmark::State& state, double itemsPerBlock) const {
        const double items = itemsPerBlock * static_cast<double>(state.iterations());
        if (items <= 0 || floorSeconds_ <= 0) return;
        state.counters["ratio"] = engineSeconds_ / floorSeconds_;
        state.counters["engine_ns"] = engineSeconds_ * 1e9 / items;
        state.counters["floor_ns"] = floorSeconds_ * 1e9 / items;
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocations_), benchmark::Counter::kAvgIterations);
        state.SetItemsProcessed(static_cast<std::int64_t>(items));
    }

  private:
    using Clock = std::chrono::steady_clock;
    double engineSeconds_ = 0;
    double floorSeconds_ = 0;
    std::uint64_t allocations_ = 0;
};

}  // namespace bench
