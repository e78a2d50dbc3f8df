#include "services/boot/transport_layer_initializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/transport_layer.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// The orchestrators as the game registers them, without the game: events under type names.
struct FakeGame {
    engine::Event<int> miniGameStarted;
    engine::Event<void*> microGameStarted;
    engine::Event<> levelSessionStarted;
};

class TransportLayerInitializerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::InstallModules();
        runtime().scenes().RegisterScene("Main", [] { engine::GameObject::Create("MainRoot"); });
    }

    // The current layout: namespaced names, a session record without "IsMiniGame".
    void RegisterCurrentLayout() {
        engine::EventRegistry::Register(TransportLayerInitializer::kNamespacedMiniGameSystemType,
                                        "MiniGameStarted", game_.miniGameStarted);
        engine::EventRegistry::Register(TransportLayerInitializer::kNamespacedMicroGameSystemType,
                                        "MicroGameStarted", game_.microGameStarted);
        engine::EventRegistry::RegisterType(TransportLayerInitializer::kNamespacedLevelManagerType);
        engine::EventRegistry::RegisterType(
            std::string(TransportLayerInitializer::kNamespacedLevelManagerType) + "+SessionData",
            {"CurrentLevelIndex"});
    }

    // The boot scene: the layer's object with the root on a child, then the boot behaviour.
    TransportLayerInitializer* Boot(const std::string& mainScene = "Main") {
        runtime().scenes().RegisterScene("Boot", [this, mainScene] {
            engine::GameObject* layer = engine::GameObject::Create("Services");
            engine::GameObject::Create("Root", layer->transform())->AddComponent<TransportLayer>();
            engine::GameObject* boot = engine::GameObject::Create("Boot", nullptr, false);
            initializer_ = boot->AddComponent<TransportLayerInitializer>();
            initializer_->_mainSceneName = mainScene;
            boot->SetActive(true);
        });
        EXPECT_TRUE(runtime().scenes().LoadScene("Boot"));
        return initializer_;
    }

    void Release() { TransportLayerInitializer::asyncLevelLoadOperation()->allowSceneActivation = true; }

    FakeGame game_;
    TransportLayerInitializer* initializer_ = nullptr;
};

TEST_F(TransportLayerInitializerTest, TheOrchestratorsAreFoundByNameInTheirLookupOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> types;  // registered type names
        bool sessionHasIsMiniGame;
        std::string miniGameSystem, levelManager, microGameSystem;
        bool old;
    };
    const std::vector<Case> cases{
        {"current layout",
         {"MiniGameSystem.Managers.MiniGameSystemManager", "MiniGameSystem.Managers.LevelManager",
          "MiniGameSystem.Managers.MicroGameSystemManager"},
         false,
         "MiniGameSystem.Managers.MiniGameSystemManager",
         "MiniGameSystem.Managers.LevelManager",
         "MiniGameSystem.Managers.MicroGameSystemManager",
         false},
        {"older layout with the mini-game flag on its session",
         {"Managers.MiniGameSystemManager", "Managers.LevelManager",
          "MiniGameSystem.Managers.MicroGameSystemManager"},
         true,
         "Managers.MiniGameSystemManager",
         "Managers.LevelManager",
         "",
         true},
        {"no orchestrator at all",
         {"MiniGameSystem.Managers.LevelManager"},
         false,
         "",
         "MiniGameSystem.Managers.LevelManager",
         "",
         false},
    };
    for (const auto& c : cases) {
        engine::Runtime fresh;
        for (const auto& type : c.types) engine::EventRegistry::RegisterType(type);
        for (const auto& type : c.types)
            if (c.sessionHasIsMiniGame)
                engine::EventRegistry::RegisterType(type + "+SessionData", {"IsMiniGame"});
        auto* initializer =
            engine::GameObject::Create("Boot", nullptr, false)->AddComponent<TransportLayerInitializer>();
        initializer->DetectMiniGameSystem();
        EXPECT_EQ(initializer->MiniGameSystemType(), c.miniGameSystem) << c.name;
        EXPECT_EQ(initializer->LevelManagerType(), c.levelManager) << c.name;
        EXPECT_EQ(initializer->MicroGameSystemType(), c.microGameSystem) << c.name;
        EXPECT_EQ(initializer->IsOldMGSystem(), c.old) << c.name;
    }
}

TEST_F(TransportLayerInitializerTest, TheFirstGameStartOfEitherKindReportsTheMainSceneOnce) {
    RegisterCurrentLayout();
    Boot();
    int reports = 0;
    TransportLayerInitializer::MainSceneLoaded().Subscribe([&] { ++reports; });
    Tick(3);
    Release();
    Tick(2);
    EXPECT_EQ(reports, 0) << "the main scene is active but runs no game yet";
    game_.microGameStarted.Raise(nullptr);
    game_.miniGameStarted.Raise(1);
    game_.microGameStarted.Raise(nullptr);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(TransportLayerInitializer::IsMainSceneLoaded());

    int late = 0;
    TransportLayerInitializer::MainSceneLoaded().Subscribe([&] { ++late; });
    game_.miniGameStarted.Raise(2);
    EXPECT_EQ(late, 1) << "a late handler runs at once, once";
}

TEST_F(TransportLayerInitializerTest, TheOlderLayoutIsReportedByItsLevelSessionStart) {
    engine::EventRegistry::Register(TransportLayerInitializer::kLevelManagerType, "LevelSessionStarted",
                                    game_.levelSessionStarted);
    engine::EventRegistry::RegisterType(TransportLayerInitializer::kMiniGameSystemType);
    engine::EventRegistry::RegisterType(
        std::string(TransportLayerInitializer::kLevelManagerType) + "+SessionData", {"IsMiniGame"});
    Boot();
    int reports = 0;
    TransportLayerInitializer::MainSceneLoaded().Subscribe([&] { ++reports; });
    game_.levelSessionStarted.Raise();
    game_.levelSessionStarted.Raise();
    EXPECT_EQ(reports, 1);
}

TEST_F(TransportLayerInitializerTest, AnOrchestratorWithoutItsEventNeverReportsTheMainScene) {
    engine::EventRegistry::RegisterType(TransportLayerInitializer::kNamespacedMiniGameSystemType);
    Boot();
    Tick();
    Release();
    Tick(3);
    game_.miniGameStarted.Raise(1);
    EXPECT_FALSE(TransportLayerInitializer::IsMainSceneLoaded());
    EXPECT_EQ(engine::GameObject::Find("StartTracker"), nullptr);
}

TEST_F(TransportLayerInitializerTest, WithoutOrchestratorTypesAStartTrackerReportsTheMainScene) {
    Boot();
    Tick();
    Release();
    Tick();  // the main scene activates at the end of this frame; the tracker starts on the next
    EXPECT_NE(engine::GameObject::Find("StartTracker"), nullptr);
    EXPECT_FALSE(TransportLayerInitializer::IsMainSceneLoaded());
    Tick();
    EXPECT_TRUE(TransportLayerInitializer::IsMainSceneLoaded());
    Tick();
    EXPECT_EQ(engine::GameObject::Find("StartTracker"), nullptr) << "the tracker removes itself";
}

TEST_F(TransportLayerInitializerTest, AnUnknownMainSceneIsLoggedAndNothingIsHeld) {
    Boot("Missing");
    Tick(5);
    EXPECT_EQ(TransportLayerInitializer::asyncLevelLoadOperation(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Missing"));
    EXPECT_EQ(runtime().scenes().activeScene().name(), "Boot");
    EXPECT_EQ(engine::GameObject::Find("StartTracker"), nullptr);
    EXPECT_FALSE(TransportLayerInitializer::IsMainSceneLoaded());
}

TEST_F(TransportLayerInitializerTest, TheMainSceneWaitsForItsReleaseAndTheLayerStepsRunInOrder) {
    sdk::RemoteConfigScript script;
    script.answers = false;
    sdk::RemoteConfig::Current().SetScript(script);
    Boot();
    EXPECT_FALSE(TransportLayer::Initialized()) << "the second step waits a frame";
    Tick();
    EXPECT_TRUE(TransportLayer::Initialized());
    Tick(120);
    EXPECT_EQ(runtime().scenes().activeScene().name(), "Boot") << "loaded, but held";
    EXPECT_FLOAT_EQ(TransportLayerInitializer::asyncLevelLoadOperation()->progress(), 0.9f);
    Release();
    Tick();
    EXPECT_EQ(runtime().scenes().activeScene().name(), "Main");
    EXPECT_NE(TransportLayer::Instance(), nullptr) << "the layer's object outlives the boot scene";
}

TEST_F(TransportLayerInitializerTest, TheFirstRemoteAnswerIsRelayedOnceWhateverItSays) {
    sdk::RemoteConfigScript script;
    script.fetchSucceeds = false;
    sdk::RemoteConfig::Current().SetScript(script);
    Boot();
    int relayed = 0;
    std::vector<bool> flagSeen;
    TransportLayerInitializer::RCFetchingCompleted().Subscribe([&] {
        ++relayed;
        flagSeen.push_back(RCManager::IsFetchingCompleted());
    });
    Tick(60);
    EXPECT_EQ(relayed, 1) << "the failure after the retries";
    EXPECT_EQ(flagSeen, std::vector<bool>{false}) << "relayed before the client marks the answer";
    RCManager::InGameFetch();
    Tick(60);
    EXPECT_EQ(relayed, 1);
    EXPECT_TRUE(TransportLayerInitializer::IsRCFetched());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(TransportLayerInitializerTest, DestroyAfterMainSceneLoadRemovesItsObjectOnceTheMainSceneRuns) {
    RegisterCurrentLayout();
    Boot();
    engine::GameObject* splash = engine::GameObject::Create("Splash");
    engine::GameObject::DontDestroyOnLoad(splash);
    splash->AddComponent<DestroyAfterMainSceneLoad>();
    engine::Ref<engine::GameObject> kept(splash);
    Tick();
    Release();
    Tick(3);
    EXPECT_TRUE(kept) << "waits for the main scene to run";
    game_.miniGameStarted.Raise(1);
    Tick();
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game
