// Start-up of the program on the default content, headless: from loading the boot scene to the first
// level's start (remote configuration answering after 3 frames at 1/60 s). The goal is under 50 ms of
// wall time per boot. Run from the repository root (`make bench`), or set THERAPIST_CONTENT.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include "core/boot/main_scene_types.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "microgames/test/test_micro_game.h"
#include "minigames/test/test_mini_game_manager.h"
#include "sdk/remote_config.h"

namespace {

void BM_BootToFirstLevel(benchmark::State& state) {
    if (!std::getenv("THERAPIST_CONTENT")) engine::ContentRoot::SetProgramDefault("content");
    for (auto _ : state) {
        engine::Runtime runtime;
        game::RegisterMainSceneTypes();
        engine::InstallModules();
        game::RegisterTestMiniGameTypes();
        game::RegisterTestMicroGameTypes();
        engine::AssetCatalog::RegisterScenes();
        sdk::RemoteConfigScript remote;
        remote.latency = {3, 0};
        remote.serverValues = {{"ConfigID", "bench"}};
        sdk::RemoteConfig::Current().SetScript(remote);
        bool started = false;
        game::MiniGameSystemManager::MiniGameStarted().Subscribe(
            [&](game::MiniGameTypes) { started = true; });
        if (!runtime.scenes().LoadScene("Boot")) {
            state.SkipWithError("no boot scene in the content");
            return;
        }
        int frames = 0;
        for (; frames < 60 * 20 && !started; ++frames) runtime.Tick(1.0 / 60.0);
        if (!started) {
            state.SkipWithError("the first level never started");
            return;
        }
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_BootToFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
