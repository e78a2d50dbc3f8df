/*
 * Measures one frame of the running game in a fixed, repeatable situation. The setup scripts the
 * remote configuration, loads the main scene, ticks until a patient is shown, taps once and ticks
 * until the choices can be used. Only then are frames timed and their allocations counted, and a
 * last check confirms that the situation still held.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "common/alloc_counter.h"
#include "core/boot/main_scene_types.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/content_root.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/rc_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Null while no mini-game or another kind of mini-game is current (the cast yields null for both),
// and while the dialog is inactive in the hierarchy.
game::PatientLevelManager* ShownPatient() {
    auto* dialog = dynamic_cast<game::PatientDialogMinigameManager*>(
        game::MiniGameSystemManager::CurrentMiniGameManager());
    return dialog && dialog->gameObject()->activeInHierarchy() ? dialog->CurrentLevel() : nullptr;
}

// The condition is tested before each tick, so one that already holds costs no frame. It is asked
// once more for the result, so that success on the last allowed frame counts; it must therefore
// bear repeated calls. The default limit is 3600 frames, 60 s of game time.
bool TickUntil(engine::Runtime& runtime, const std::function<bool()>& done, int limit = 60 * 60) {
    for (int i = 0; i < limit && !done(); ++i) runtime.Tick(1, kFrame);
    return done();
}

std::string PathOf(const engine::GameObject* object) {
    return engine::TestInput::PathOf(object);
}

// One frame of the main scene while the first patient waits for the player's choice in its first
// stage: the patient idles, the option buttons are shown, the head-up display and services run.
// Steady state: no allocation per frame.
void BM_PatientStageFrame(benchmark::State& state) {
    engine::Runtime runtime;
    engine::ContentRoot::SetProgramDefault(THERAPIST_SOURCE_CONTENT);
    game::RegisterMainSceneTypes();
    engine::InstallModules();
    engine::AssetCatalog::RegisterScenes();
    sdk::RemoteConfigScript script;
    // The raw literal keeps the inner quotes, so the served value is a quoted string of four
    // characters.
    script.serverValues["LevelOrder"] = R"("Ca")";
    sdk::RemoteConfig::Current().SetScript(std::move(script));
    if (!runtime.scenes().LoadScene("Main")) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    game::RCManager::Initialize();
    if (!TickUntil(runtime, [] { return ShownPatient() != nullptr; })) {
        state.SkipWithError("no patient was shown");
        return;
    }
    runtime.Tick(2, kFrame);
    game::PatientLevelManager* level = ShownPatient();
    // The options are waited for only after this tap on the slider's input handler.
    engine::TestInput::Tap(PathOf(level->_sliderController->GetGenericInputHandler()->gameObject()));
    // Waiting for a choice is not enough: the buttons may still be disabled then, so each of them
    // must be enabled too.
    const bool waiting = TickUntil(runtime, [level] {
        if (!level->IsWaitingForChoice()) return false;
        for (const auto& button : level->_dialogButtonHandlers)
            if (button->IsDisabled()) return false;
        return true;
    });
    if (!waiting) {
        state.SkipWithError("the first stage's options were never shown");
        return;
    }
    runtime.Tick(60, kFrame);  // let every first-time buffer reach its size
    const auto before = bench::AllocationCount();
    for (auto _ : state) runtime.Tick(1, kFrame);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
    // Had the stage advanced, some of the timed frames would have shown something else, so the run
    // is reported as an error rather than as a figure.
    if (!level->IsWaitingForChoice()) state.SkipWithError("the stage moved on while it was measured");
}
BENCHMARK(BM_PatientStageFrame);

}  // namespace
