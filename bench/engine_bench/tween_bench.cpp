#include <benchmark/benchmark.h>

#include "common/alloc_counter.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace {

// One update of N running tweens: moves, scales, rotations and value tweens with on-update, endless
// so that the set stays the same while it is measured. Per running tween: time / N.
void BM_TweenUpdate(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    engine::Tween::Init(n, n);
    float sink = 0;
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::Create("t");
        const float f = static_cast<float>(i);
        engine::TweenDescriptor d;
        switch (i % 4) {
            case 0:
                d = engine::Tween::Move(go, {f, 1, 2}, 1.f).SetEase(engine::Ease::OutQuad);
                break;
            case 1:
                d = engine::Tween::Scale(go, {2, 2, 2}, 0.7f).SetEase(engine::Ease::OutBack);
                break;
            case 2:
                d = engine::Tween::RotateLocal(go, {0, 0, 360}, 1.3f);
                break;
            default:
                d = engine::Tween::Value(go, 0.f, f, 0.9f).SetOnUpdate([&sink](float v) { sink += v; });
                break;
        }
        d.SetLoopPingPong();
    }
    runtime.Tick(1.0 / 60.0);
    const auto before = bench::AllocationCount();
    for (auto _ : state) runtime.Tick(1.0 / 60.0);
    benchmark::DoNotOptimize(sink);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["per_tween_ns"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(800);

}  // namespace
