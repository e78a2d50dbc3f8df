#include <benchmark/benchmark.h>

#include <vector>

#include "common/floor_ratio.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine_bench/floors.h"

namespace {

// One update of N running tweens: moves, scales, rotations and value tweens with on-update, endless
// so that the set stays the same while it is measured, against its floor: a loop over N hand-written
// tweens of the same kinds, durations and eases that writes the same transforms (turns about z, as
// the engine's own rotation does for them). The frame around the tween update is measured too, so
// the benchmark holds no other behaviour. engine_ns is per running tween.
void BM_TweenUpdate(benchmark::State& state) {
    using Kind = bench::HandTween::Kind;
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    engine::Tween::Init(n, n);
    float sink = 0;
    std::vector<bench::HandTween> floor;
    for (int i = 0; i < n; ++i) {
        auto* go = engine::GameObject::Create("t");
        const float f = static_cast<float>(i);
        engine::TweenDescriptor d;
        bench::HandTween hand;
        hand.transform = go->transform();
        switch (i % 4) {
            case 0:
                d = engine::Tween::Move(go, {f, 1, 2}, 1.f).SetEase(engine::Ease::OutQuad);
                hand = {Kind::Move, engine::Ease::OutQuad, false,       go->transform(), 1.0,
                        0,          {0, 0, 0, 0},          {f, 1, 2, 0}};
                break;
            case 1:
                d = engine::Tween::Scale(go, {2, 2, 2}, 0.7f).SetEase(engine::Ease::OutBack);
                hand = {Kind::Scale, engine::Ease::OutBack, false,       go->transform(), 0.7,
                        0,           {1, 1, 1, 0},          {2, 2, 2, 0}};
                break;
            case 2:
                d = engine::Tween::RotateLocal(go, {0, 0, 360}, 1.3f);
                hand = {Kind::TurnZ, engine::Ease::Linear, false,         go->transform(), 1.3,
                        0,           {0, 0, 0, 0},         {0, 0, 360, 0}};
                break;
            default:
                d = engine::Tween::Value(go, 0.f, f, 0.9f).SetOnUpdate([&sink](float v) { sink += v; });
                hand = {Kind::Value, engine::Ease::Linear, false,       go->transform(), 0.9,
                        0,           {0, 0, 0, 0},         {f, 0, 0, 0}};
                hand.onUpdate = [&sink](float v) { sink += v; };
                break;
        }
        d.SetLoopPingPong();
        floor.push_back(std::move(hand));
    }
    runtime.Tick(1.0 / 60.0);
    bench::FloorRatio ratio;
    for (auto _ : state) {
        ratio.Engine(state, [&] { runtime.Tick(1.0 / 60.0); });
        ratio.Floor([&] { bench::StepHandTweens(floor, 1.0 / 60.0); });
    }
    ratio.Report(state, n);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenUpdate)->Arg(800)->Apply(bench::FloorBenchmark);

}  // namespace
