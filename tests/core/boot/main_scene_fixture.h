#pragma once
// The main scene of content/, booted headless: remote configuration answering with a level order,
// the boot object and its managers built from the scene file, and helpers that play the test
// mini-game's levels to their end. Every step the tests look at is recorded in one trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/boot/game_manager.h"
#include "core/boot/main_scene_types.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "microgames/test/test_micro_game.h"
#include "minigames/test/test_mini_game_manager.h"
#include "screens/level_end/level_end_popup_ui.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/rc_manager.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {

class MainSceneTest : public engine::testing::HeadlessRuntime {
  protected:
    MainSceneTest() { engine::testing::AnalyticsReady(); }

  protected:
    // Tinder levels, which the test mini-game plays.
    static constexpr const char* kTestLevelOrder = R"("Ia","Ib","Ic")";

    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterTestMiniGameTypes();
        RegisterTestMicroGameTypes();
        engine::AssetCatalog::RegisterScenes();
        Follow();
    }

    // Remote configuration answers after `frames` frames with this level order.
    static void ScriptRemoteConfig(std::string levelOrder, int frames = 3, bool succeeds = true) {
        sdk::RemoteConfigScript script;
        script.fetchSucceeds = succeeds;
        script.latency = {frames, 0};
        script.serverValues["LevelOrder"] = std::move(levelOrder);
        sdk::RemoteConfig::Current().SetScript(std::move(script));
    }

    static void LoadMainScene() { ASSERT_TRUE(engine::Runtime::Current().scenes().LoadScene("Main")); }

    // The scene first, then the remote answer: the boot object waits for it.
    void BootAnsweringLater(std::string levelOrder = kTestLevelOrder) {
        ScriptRemoteConfig(std::move(levelOrder));
        LoadMainScene();
        RCManager::Initialize();
    }

    // Ticks until `done` holds, at most `limit` frames; false when it never did.
    bool TickUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        for (int i = 0; i < limit && !done(); ++i) Tick();
        return done();
    }

    bool PlayUntilLevelsCompleted(int levels) {
        return TickUntil([&] { return Count("completed") >= static_cast<std::size_t>(levels); });
    }

    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(trace.begin(), trace.end(), line));
    }
    std::vector<std::string> Only(const std::vector<std::string>& keep) const {
        std::vector<std::string> out;
        for (const auto& line : trace)
            if (std::find(keep.begin(), keep.end(), line) != keep.end()) out.push_back(line);
        return out;
    }
    static std::size_t Events(const char* name) {
        return sdk::Recorder::Current().Count("app_backend", "logEvent", name);
    }

    // Every error and exception logged so far, one a line, for a failure message.
    std::string Errors() {
        std::string out;
        for (const auto& entry : log().Entries())
            if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception)
                out += entry.message + "\n";
        return out;
    }

    std::vector<std::string> trace;

  private:
    void Follow() {
        LevelManager::LevelDataLoaded().Subscribe(
            [this](bool restarted) { trace.push_back(restarted ? "loaded (restarted)" : "loaded"); });
        LevelManager::LevelSessionStarted().Subscribe([this] { trace.push_back("started"); });
        LevelManager::LevelRestarted().Subscribe([this] { trace.push_back("restarted"); });
        LevelEndPopupUI::OnLevelEndPopUpOpening().Subscribe([this] { trace.push_back("popup"); });
        MiniGameSystemManager::MiniGameStarted().Subscribe(
            [this](MiniGameTypes) { trace.push_back("mini-game active"); });
        MiniGameSystemManager::MiniGameFinished().Subscribe(
            [this](MiniGameTypes, const LevelResult&) { trace.push_back("mini-game finished"); });
        // Whether the mini-game is already shown tells a micro-game opened inside its activation (or
        // before its closing snapshot) from one opened outside it.
        MicroGameSystemManager::MicroGameStarted().Subscribe([this](MicroGameManager* micro) {
            MiniGameManager* mini = MiniGameSystemManager::CurrentMiniGameManager();
            const bool shown = mini && mini->gameObject()->activeInHierarchy();
            trace.push_back(std::string(micro && micro->Is2DGame ? "micro 2D" : "micro 3D") +
                            (shown ? " over the mini-game" : " without the mini-game"));
        });
        MicroGameSystemManager::MicroGameFinished().Subscribe(
            [this](bool) { trace.push_back("micro finished"); });
        // Before every listener of the game: it sees the session before anything reacts to its end.
        LevelManager::LevelSessionCompleted().Subscribe(
            engine::SubscriptionOrder{-1000}, [this](const LevelResult&) { trace.push_back("completed"); });
    }
};

}  // namespace game::testing
