#include <benchmark/benchmark.h>

#include <cmath>

#include "common/alloc_counter.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "minigames/stomach/stomach_mini_game_manager.h"

namespace {

void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

// One ray against N boxes on a cubic grid, 3 units apart; the rays run along the rows and hit the
// first box of a row, having passed the bounds of many others.
void BM_Raycast(benchmark::State& state) {
    engine::Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(n))));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->transform()->SetPosition({static_cast<float>(i % side) * 3,
                                      static_cast<float>((i / side) % side) * 3,
                                      static_cast<float>(i / (side * side)) * 3});
        go->AddComponent<engine::BoxCollider>();
    }
    int row = 0;
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        const float y = static_cast<float>(row % side) * 3, z = static_cast<float>((row / side) % side) * 3;
        benchmark::DoNotOptimize(engine::Physics::Raycast(engine::Ray({-5, y, z}, {1, 0.01f, 0})));
        ++row;
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_Raycast)->Arg(1000);

// One fixed step of N dynamic bodies (boxes and balls) piled on a floor, after they have settled.
void BM_Step(benchmark::State& state) {
    engine::Runtime runtime;
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->set_size({40, 1, 40});
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->transform()->SetPosition({static_cast<float>(i % 10) * 1.5f - 7,
                                      0.5f + static_cast<float>(i / 100) * 1.2f,
                                      static_cast<float>((i / 10) % 10) * 1.5f - 7});
        if (i % 2 == 0) {
            go->AddComponent<engine::BoxCollider>();
        } else {
            go->AddComponent<engine::SphereCollider>();
        }
        go->AddComponent<engine::Rigidbody>();
    }
    engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
    for (int i = 0; i < 100; ++i) world.Step(0.02f);
    const auto before = bench::AllocationCount();
    for (auto _ : state) world.Step(0.02f);
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Step)->Arg(200);

// One frame of the stomach game's first level from content, the stomach turning a little every frame
// so that its burger and parchments keep tumbling against the mesh of its wall.
void BM_StomachFrame(benchmark::State& state) {
    engine::Runtime runtime;
    engine::InstallModules();
    auto source =
        engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/Stomach").WaitForCompletion();
    if (!source) {
        state.SkipWithError("the stomach template cannot be loaded");
        return;
    }
    auto* manager = source->Instantiate<game::StomachMiniGameManager>(nullptr, false);
    manager->BeforeActivationMiniGame(0, false);
    manager->AfterActivationMiniGame();
    game::stomach::StomachController* stomach = manager->Controller()->_stomachController.get();
    engine::PointerEventData turn;
    turn.delta = {4, 0};
    runtime.Tick(120, 1.0 / 60);  // the start delay
    for (int i = 0; i < 300; ++i) {
        stomach->Move(turn);  // the first turn lets everything fall
        runtime.Tick(1, 1.0 / 60);
    }
    const auto before = bench::AllocationCount();
    for (auto _ : state) {
        stomach->Move(turn);
        runtime.Tick(1, 1.0 / 60);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_StomachFrame);

}  // namespace
