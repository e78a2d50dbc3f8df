/*
 * Drives the mini-game and micro-game orchestrators with scripted parts and records what they do.
 * A test names its micro-game templates, calls InitializeOrchestrators and then StartLevel, which
 * fills the session record and raises LevelDataLoaded. The orchestrators then work on fakes
 * described by the JSON templates, whose hooks add lines to the trace, while finished results and
 * calls to the level flow are kept in lists of their own. SetUp doesn't initialise the
 * orchestrators, so that a test can still change the templates and conditions.
 */
#pragma once
// A stage for the orchestration: recording fakes of a mini-game, a dialogue and a micro-game, test
// content that holds their templates, a scripted level flow that publishes the session, and a
// fixture with both orchestrators, a UI manager and the player data set up as the boot object would.
// Everything that happens goes into one trace, so a test reads the order of phases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/contracts/main_scene.h"
#include "core/contracts/screens.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/data/games_that_have_rewarded_objects.h"
#include "core/flow/dialog_mini_game_manager.h"
#include "core/flow/flow_types.h"
#include "core/flow/level_events.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_manager.h"
#include "core/utils/tiktok_event_keys.h"
#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"
#include "engine/reflect/reflect.h"
#include "sdk/recorder.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {

// What happened, in order; per runtime, so every test starts with an empty trace.
struct Trace {
    // Lines of the fakes read "who:phase", such as "mini:before"; the orchestrator's events stand
    // under their plain names.
    std::vector<std::string> lines;

    static Trace& Get() { return engine::StaticState<Trace>(); }
    static void Add(std::string line) { Get().lines.push_back(std::move(line)); }
    // Compares whole lines, so "mini" doesn't find "mini:before".
    static bool Has(const std::string& line) {
        const auto& l = Get().lines;
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    static std::size_t Count(const std::string& line) {
        const auto& l = Get().lines;
        return static_cast<std::size_t>(std::count(l.begin(), l.end(), line));
    }
    // The trace without the lines not named in `keep`, to compare an order.
    static std::vector<std::string> Only(const std::vector<std::string>& keep) {
        // The order and the repeats come from the trace, not from `keep`: asking for
        // {"mini:after", "mini:before"} still gives "mini:before" first if it happened first.
        std::vector<std::string> out;
        for (const std::string& line : Get().lines)
            if (std::find(keep.begin(), keep.end(), line) != keep.end()) out.push_back(line);
        return out;
    }
};

// The camera every fake mini-game reports as its own.
struct FakeCameras {
    // The fakes come from templates and can't be handed a camera directly, so they look it up
    // here; SetUp fills it in.
    engine::Ref<engine::Camera> miniGame;
    static FakeCameras& Get() { return engine::StaticState<FakeCameras>(); }
};

class FakeMiniGame : public MiniGameManager {
  public:
    // These three switches are registered as reflected fields, so a template can set them in its
    // JSON, as "Mini/FailScreen" does.
    bool failScreen = false;
    bool hideRestart = false;
    bool ownRestart = false;
    // Stays -1 until the activation hook runs, which tells a fake that was never activated from
    // one activated for level 0.
    int activatedLevelIndex = -1;

    engine::Camera* MiniGameCamera() const override { return FakeCameras::Get().miniGame.get(); }
    engine::Canvas* MiniGameCanvas() const override { return nullptr; }
    bool HasFailScreen() const override { return failScreen; }
    bool HideRestartButton() const override { return hideRestart; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return ownRestart; }

  protected:
    void OnJustBeforeMiniGameActivated(int index) override {
        activatedLevelIndex = index;
        Trace::Add("mini:before");
    }
    void OnJustAfterMiniGameActivated() override { Trace::Add("mini:after"); }
    void OnJustBeforeMiniGameDeActivated() override { Trace::Add("mini:beforeDeactivate"); }
    void OnJustAfterMiniGameDeActivated() override { Trace::Add("mini:afterDeactivate"); }
};

// Stands in for a dialogue. Enable and Disable write their own lines, but the deactivation hooks
// are empty, so the trace shows no "dialog:" line for that phase.
class FakeDialog : public DialogMiniGameManager {
  public:
    // Set by the test; IsFinished reports it back on each call.
    bool finished = false;

    engine::Camera* MiniGameCamera() const override { return FakeCameras::Get().miniGame.get(); }
    engine::Canvas* MiniGameCanvas() const override { return nullptr; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void Enable() override { Trace::Add("dialog:enable"); }
    void Disable() override { Trace::Add("dialog:disable"); }
    bool IsFinished() const override { return finished; }
    int CurrentStageOrder() const override { return 2; }

  protected:
    void OnJustBeforeMiniGameActivated(int) override { Trace::Add("dialog:before"); }
    void OnJustAfterMiniGameActivated() override { Trace::Add("dialog:after"); }
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

// A micro-game that closes when asked; with `deferClosing` its closing waits for FinishClosing, as a
// closing animation would.
class FakeMicroGame : public MicroGameTemplate {
  public:
    bool deferClosing = false;
    // Counts requests, not closings: with deferClosing a second request raises it to 2 while the
    // micro-game is still open.
    int closingRequests = 0;
    // Both flags are captured in the hook before activation, because by the time a test looks, the
    // mini-game may be inactive or the parent changed.
    bool miniGameActiveAtActivation = false;
    bool underOverlayAtActivation = false;

    void HandleMicroGameClosingInternal(bool rewardedWatched) override {
        ++closingRequests;
        Trace::Add("micro:closing");
        // Closes within the same call unless deferred, passing on whether the rewarded ad was
        // watched.
        if (!deferClosing) DeActivateMicroGame(rewardedWatched);
    }
    // Ends a deferred closing. It reports the ad as not watched, whatever the earlier request
    // said.
    void FinishClosing() { DeActivateMicroGame(false); }
    // Opens protected settings to the test, which otherwise come from the template.
    void Configure(bool stayOpen, float timeScale, bool hideGamePanel) {
        _stayOpen = stayOpen;
        _timeScale = timeScale;
        _hideGamePanel = hideGamePanel;
    }
    void SetButtons(engine::Button* rewarded, engine::Button* buy, engine::Button* noThanks) {
        _rewardedButton = rewarded;
        _buyMoneyButton = buy;
        _noThanksButton = noThanks;
    }

  protected:
    void HandleRewardedButtonEvent() override { Trace::Add("micro:rewardedPressed"); }
    void DoOnRewardedAdWatched() override { Trace::Add("micro:granted"); }
    void DoOnBoughtWithMoney() override { Trace::Add("micro:bought"); }
    void DoOnNoThanksClicked() override { Trace::Add("micro:declined"); }
    void OnJustBeforeMicroGameActivated() override {
        // Without a mini-game the flag stays false instead of reading through null.
        MiniGameManager* mini = MiniGame();
        miniGameActiveAtActivation = mini && mini->gameObject()->activeSelf();
        engine::Transform* parent = transform()->parent();
        // Matched by name, so it depends on the fixture calling its overlay parent "Overlays".
        underOverlayAtActivation = parent && parent->gameObject()->name() == "Overlays";
    }
    void OnJustAfterMicroGameActivated() override { Trace::Add("micro:activated"); }
    void OnJustAfterMicroGameDeActivated() override { Trace::Add("micro:deactivated"); }
};

// The names given here are the "type" strings in the JSON below, so this has to run before a
// template is loaded. The flow's own types are registered first, ahead of the fakes that name them
// as bases.
inline void RegisterFakeFlowTypes() {
    RegisterFlowTypes();
    engine::Reflect<FakeMiniGame>("FlowFakeMiniGame")
        .Base<MiniGameManager>()
        .Field("failScreen", &FakeMiniGame::failScreen)
        .Field("hideRestart", &FakeMiniGame::hideRestart)
        .Field("ownRestart", &FakeMiniGame::ownRestart);
    engine::Reflect<FakeDialog>("FlowFakeDialog").Base<MiniGameManager>();
    engine::Reflect<FakeMicroGame>("FlowFakeMicroGame")
        .Base<MicroGameManager>()
        .Field("deferClosing", &FakeMicroGame::deferClosing);
}

// Test content, written once per process: mini-game templates under "Mini/...", micro-game templates
// under "Micro/...". "Micro/Missing" is in no file, so its load fails on a later frame.
inline std::filesystem::path FlowContent() {
    namespace fs = std::filesystem;
    // A static initialised by a lambda: the first call writes the files and later calls return the
    // same path. The process id in the name keeps parallel test processes from writing over each
    // other.
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / ("flow_test_" + std::to_string(::getpid()));
        auto write = [&dir](const std::string& file, const std::string& text) {
            // An output stream doesn't create directories, so those of "mini/" and "micro/" are
            // made first.
            fs::create_directories((dir / file).parent_path());
            std::ofstream(dir / file) << text;
        };
        // Maps each address to a file relative to this directory; an address used in a test must
        // be listed here.
        write("catalog.json", R"({"addresses": {
            "Mini/Fake": "mini/fake.json", "Mini/FailScreen": "mini/fail.json", "Mini/OwnRestart": "mini/own.json",
            "Mini/Dialog": "mini/dialog.json", "Mini/Empty": "mini/empty.json",
            "Micro/2D": "micro/2d.json", "Micro/3D": "micro/3d.json", "Micro/Slow2D": "micro/slow2d.json",
            "Micro/Missing": "micro/missing.json"}, "scenes": {}})");
        // Sets score, shadow, fog, sky and cube map explicitly, so a test can check that the
        // values of the template reach the scene.
        write("mini/fake.json",
              R"({"name": "Fake", "active": false, "components": [{"type": "FlowFakeMiniGame",
            "fields": {"_gameType": "Tinder", "_endGameScore": 40, "_gainScoreFeedbackTypes": ["TextFeedback"],
                       "_useCustomShadowDistance": true, "_customShadowDistance": 10, "_useFog": true,
                       "_fogStart": 3, "_fogEnd": 33, "_skybox": "NightSky", "_cubemap": "Studio",
                       "_useDefaultCubeMap": false}}]})");
        write("mini/fail.json",
              R"({"name": "Fail", "active": false, "components": [{"type": "FlowFakeMiniGame",
            "fields": {"_gameType": "Tinder", "failScreen": true}}]})");
        write("mini/own.json", R"({"name": "Own", "active": false, "components": [{"type": "FlowFakeMiniGame",
            "fields": {"_gameType": "Tinder", "ownRestart": true}}]})");
        write("mini/dialog.json",
              R"({"name": "Dialog", "active": false, "components": [{"type": "FlowFakeDialog",
            "fields": {"_gameType": "PatientDialog"}}]})");
        // Has no components, so a level started with it gets a template but no mini-game manager.
        write("mini/empty.json", R"({"name": "Empty"})");
        write("micro/2d.json",
              R"({"name": "Micro2D", "active": false, "components": [{"type": "FlowFakeMicroGame",
            "fields": {"Is2DGame": true}}]})");
        write("micro/3d.json",
              R"({"name": "Micro3D", "active": false, "components": [{"type": "FlowFakeMicroGame",
            "fields": {"Is2DGame": false, "_useFog": true, "_fogStart": 7}}]})");
        // Closing stays pending until the test calls FinishClosing.
        write("micro/slow2d.json",
              R"({"name": "Slow2D", "active": false, "components": [{"type": "FlowFakeMicroGame",
            "fields": {"Is2DGame": true, "deferClosing": true}}]})");
        return dir;
    }();
    return root;
}

// The level flow as the orchestration sees it: one playing-list record, a published session.
class FakeLevelFlow : public ILevelFlow {
  public:
    PrivateSessionData record;
    int levelCount = 1;
    // Calls are kept here rather than in the trace, with arguments joined by colons, as in
    // "LoadNextLevel" or "RestartLevelForCallableMGS:Tinder:0".
    std::vector<std::string> calls;

    void Publish() {
        // The session gets two getters instead of values, so later changes to record and
        // levelCount show without publishing again. Both capture this object, which must therefore
        // stay in place for as long as the session is read.
        LevelEvents::PublishSession(SessionData([this] { return &record; }, [this] { return levelCount; }));
        LevelEvents::RegisterFlow(this, nullptr);
    }
    void LoadNextLevel() override { calls.push_back("LoadNextLevel"); }
    void LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool) override {
        calls.push_back("LoadLevelForCallableMGS:" + MiniGameTypeName(type) + ":" +
                        std::to_string(levelIndex));
    }
    void RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) override {
        calls.push_back("RestartLevelForCallableMGS:" + MiniGameTypeName(type) + ":" +
                        std::to_string(levelIndex));
    }
    void SetPrivateSessionData(MiniGameManager* manager) override {
        calls.push_back("SetPrivateSessionData");
        record.MinigameManagerPrefab = manager;
        // The template is cleared together with the change of manager, so the record doesn't pair
        // the new manager with the template of another level.
        record.MinigameTemplate = nullptr;
    }
    void LevelSessionCompletedForCallableMGS() override {
        calls.push_back("LevelSessionCompletedForCallableMGS");
        // Raises the completion at once, within the call, so listeners run before the caller
        // continues.
        LevelEvents::LevelSessionCompleted().Raise(LevelResult::InnerMiniGameReturned());
    }
};

// Blocks until the load is done, so a test needs no frames in between. StartLevel checks the
// result for null.
inline std::shared_ptr<engine::Template> LoadTemplate(const std::string& address) {
    return engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
}

// The head-up display as the orchestration drives it; a test provides it with the parts it checks.
struct FakeHud final : contracts::HeadUpDisplay {
    // Both callbacks may stay empty; they are tested before the call because calling an empty
    // std::function throws.
    std::function<void()> open;
    std::function<void(bool showMoney)> close;
    float animationLength = 0;

    void OpenHideableObjects() override {
        if (open) open();
    }
    void CloseHideableObjects(bool showMoney) override {
        if (close) close(showMoney);
    }
    void OnMiniGameStartedWithHideRestartOption() override {}
    float GetPositiveImageParticleFeedbackAnimationLength() const override { return animationLength; }
    // SetUp doesn't call this, so a test that needs the display has to provide it.
    void Provide() { contracts::Service<contracts::HeadUpDisplay>::Provide(this); }
};

class OrchestrationTest : public engine::testing::HeadlessRuntime {
  protected:
    // Runs before SetUp, and so before the managers are created there.
    OrchestrationTest() { engine::testing::AnalyticsReady(); }

  protected:
    void SetUp() override {
        RegisterFakeFlowTypes();
        // Has to come after the types are registered and before the first template is loaded.
        engine::AssetCatalog::SetContentRoot(FlowContent());
        // Tinder has two rewarded items, so item 1 is locked and the rewarded offers have something.
        GamesThatHaveRewardedObjects::RewardedLevelTypes() = {MiniGameTypes::Tinder};
        GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount() = {{MiniGameTypes::Tinder, 2}};
        GameConfig::SetLevelOrder({LevelIDs::Ca});

        boot = engine::GameObject::Create("Boot");
        data = boot->AddComponent<GameDataManager>();
        // The player data is set up before the orchestrators are even created.
        data->Initialize();
        ui = boot->AddComponent<UIManager>();
        // FakeMicroGame looks for this object by its name.
        ui->OverlaysParent = engine::GameObject::Create("Overlays", boot->transform());
        contracts::Service<contracts::MainScene>::Provide(&scene);

        orchestrators = engine::GameObject::Create("Orchestrators", boot->transform());
        mini = orchestrators->AddComponent<MiniGameSystemManager>();
        micro = orchestrators->AddComponent<MicroGameSystemManager>();
        mini->_transitionCamera = engine::GameObject::Create("TransitionCamera", orchestrators->transform())
                                      ->AddComponent<engine::Camera>();
        auto* snapshotObject = engine::GameObject::Create("SnapShotCamera", orchestrators->transform());
        mini->_snapshotCamera = snapshotObject->AddComponent<engine::Camera>();
        // Starts disabled, so a test that finds it enabled knows the orchestrator switched it on.
        mini->_snapshotCamera->set_enabled(false);
        FakeCameras::Get().miniGame =
            engine::GameObject::Create("MiniGameCamera")->AddComponent<engine::Camera>();

        for (int type = 0; type < kMicroGameTypeCount; ++type)
            micro->_microGameConditions.emplace_back(static_cast<MicroGameTypes>(type));
        // One empty reference for each type, indexed by the enum value; a type that isn't named by
        // UseMicroGame keeps it.
        microTemplates.assign(kMicroGameTypeCount, TemplateReference{});

        // Level index 0 of type Tinder, without a template for now; StartLevel adds that.
        flow.record = PrivateSessionData::Build(0, LevelData("", 3, LevelIDs::Ca, MiniGameTypes::Tinder),
                                                std::shared_ptr<const engine::Template>{});
        flow.Publish();

        MiniGameSystemManager::MiniGameStarted().Subscribe(
            [](MiniGameTypes) { Trace::Add("MiniGameStarted"); });
        // The result is copied into `results`, so a test can look at it after the event is over.
        MiniGameSystemManager::MiniGameFinished().Subscribe([this](MiniGameTypes, const LevelResult& result) {
            Trace::Add("MiniGameFinished");
            results.push_back(result);
        });
    }

    // Names the micro-game template of a type, then initialises both orchestrators.
    void UseMicroGame(MicroGameTypes type, std::string address) {
        // The enum value is the index, so the list must keep its full length and order.
        microTemplates[static_cast<std::size_t>(type)].address = std::move(address);
    }
    void InitializeOrchestrators() {
        mini->Initialize(MiniGamesPrefabList({{"Mini/Fake"}}));
        // The list is built from microTemplates at this point, so UseMicroGame has to be called
        // earlier.
        micro->Initialize(MicroGamesPrefabList(microTemplates));
    }
    // Keeps only the rules of these types, as an authored list would.
    void KnowOnly(std::vector<MicroGameTypes> types) {
        micro->_microGameConditions.clear();
        for (MicroGameTypes type : types) micro->_microGameConditions.emplace_back(type);
    }

    // The level flow's part of a level start: the session record, then LevelDataLoaded.
    void StartLevel(const std::string& address = "Mini/Fake", bool restarted = false) {
        flow.record.MinigameTemplate = LoadTemplate(address);
        // On a failed load the ASSERT leaves StartLevel only: the event isn't raised, but the test
        // itself goes on.
        ASSERT_NE(flow.record.MinigameTemplate, nullptr) << address << " does not load (see the log)";
        flow.record.MinigameManagerPrefab = flow.record.MinigameTemplate->GetComponent<MiniGameManager>();
        // Comes last, because listeners read the session and must find both the template and its
        // manager in the record.
        LevelEvents::LevelDataLoaded().Raise(restarted);
    }

    static MiniGameManager* Current() { return MiniGameSystemManager::CurrentMiniGameManager(); }
    // Null when no mini-game is current or when it is a FakeDialog, which is a different class.
    FakeMiniGame* CurrentFake() const { return dynamic_cast<FakeMiniGame*>(Current()); }
    FakeMicroGame* OpenMicro(std::size_t index = 0) const {
        auto open = micro->OpenMicroGames();
        // An index past the open micro-games gives null, so a test can also use this to check that
        // none is open.
        return index < open.size() ? dynamic_cast<FakeMicroGame*>(open[index]) : nullptr;
    }
    // Counts the "logEvent" calls recorded for "app_backend" under this name; EventRecords returns
    // the records themselves.
    static std::size_t Events(const char* name) {
        return sdk::Recorder::Current().Count("app_backend", "logEvent", name);
    }
    static std::vector<sdk::Record> EventRecords(const char* name) {
        return sdk::Recorder::Current().Find("app_backend", "logEvent", name);
    }

    engine::GameObject* boot = nullptr;
    engine::GameObject* orchestrators = nullptr;
    GameDataManager* data = nullptr;
    engine::Ref<UIManager> ui;
    MiniGameSystemManager* mini = nullptr;
    MicroGameSystemManager* micro = nullptr;
    FakeLevelFlow flow;
    std::vector<TemplateReference> microTemplates;
    TikTokEventKeyHolder tikTok;
    // Set it to false to act as a boot object whose managers aren't ready yet.
    bool initialized = true;
    std::vector<LevelResult> results;

  private:
    // The boot object as the orchestration sees it: the fixture's UI manager, flag and tokens.
    struct Scene final : contracts::MainScene {
        // Keeps a reference to the fixture and reads it on each call, so changes to `ui`,
        // `initialized` or `tikTok` made after SetUp take effect.
        explicit Scene(OrchestrationTest& test) : test(test) {}
        UIManager* UI() const override { return test.ui.get(); }
        LevelManager* Levels() const override { return nullptr; }
        bool CallableMGS() const override { return false; }
        bool ManagersInitialized() const override { return test.initialized; }
        const TikTokEventKeyHolder* TikTokEventKeys() const override {
            // An empty holder is reported as no holder at all, so the tokens exist for the
            // orchestration once a test adds a pair.
            return test.tikTok.Pairs.empty() ? nullptr : &test.tikTok;
        }
        OrchestrationTest& test;
    };
    Scene scene{*this};

  protected:
    FakeHud hud;
};

}  // namespace game::testing
