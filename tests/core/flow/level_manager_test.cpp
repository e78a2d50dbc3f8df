// The level flow on its own: a fake mini-game template loaded by address from test content, the
// orchestrator's events raised by the test. Covers the playing list, the session record, the level
// start (connection wait, first touch, level-start event and interstitial), skipping levels without a
// usable mini-game, restarts and the score relays.
#include "core/flow/level_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/connection/connection_checker_manager.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/application.h"
#include "engine/core/gameobject.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/reflect.h"
#include "sdk/ad_mediation.h"
#include "sdk/recorder.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_touch_tracking_utility.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::NetworkReachability;

class LevelFlowFakeMiniGame : public MiniGameManager {
  public:
    engine::Camera* MiniGameCamera() const override { return nullptr; }
    engine::Canvas* MiniGameCanvas() const override { return nullptr; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }

  protected:
    void OnJustBeforeMiniGameActivated(int) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Test content: "MiniGames/Fake" holds a mini-game, "MiniGames/Empty" a template without one.
fs::path MakeContent() {
    const fs::path root = fs::temp_directory_path() / ("level_manager_test_" + std::to_string(::getpid()));
    Write(
        root / "catalog.json",
        R"({"addresses": {"MiniGames/Fake": "t/fake.json", "MiniGames/Empty": "t/empty.json"}, "scenes": {}})");
    Write(root / "t/fake.json", R"({"name": "Fake", "components": [{"type": "LevelFlowFakeMiniGame"}]})");
    Write(root / "t/empty.json", R"({"name": "Empty"})");
    return root;
}

// Type values index the template list: Tinder plays, MergePuzzle and LookCrazyOne have no address,
// PatientDialog's template has no mini-game, InEye's and TinderDraw's addresses are not in the
// catalogue.
MiniGamesPrefabList Templates() {
    return MiniGamesPrefabList({{"MiniGames/Fake"},
                                {""},
                                {"MiniGames/Empty"},
                                {"MiniGames/Missing"},
                                {""},
                                {""},
                                {""},
                                {""},
                                {"MiniGames/Missing"},
                                {""},
                                {""},
                                {""},
                                {""}});
}

// Loads a template now, so that the level flow finds it loaded already.
void LoadNow(const std::string& address) {
    engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
}

LevelData Record(LevelIDs id, MiniGameTypes type, int miniGameLevel = 0) {
    return LevelData("", miniGameLevel, id, type);
}

class LevelManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    LevelManagerTest() { engine::testing::AnalyticsReady(); }

  public:
    using HeadlessRuntime::Tick;

    void SetUp() override {
        engine::Reflect<LevelFlowFakeMiniGame>("LevelFlowFakeMiniGame");
        content = MakeContent();
        engine::AssetCatalog::SetContentRoot(content);
        auto* boot = engine::GameObject::Create("Boot");
        data = boot->AddComponent<GameDataManager>();
        data->Initialize();
        checker = boot->AddComponent<ConnectionCheckerManager>();
        auto* popupObject = engine::GameObject::Create("Popup", boot->transform());
        popup = popupObject->AddComponent<NoConnectionPopupUI>();
        popup->_popupParent = engine::GameObject::Create("Body", popupObject->transform());
        popup->Initialize();
        if (initializeCheckerAtSetUp) checker->Initialize();
        levels = boot->AddComponent<LevelManager>();
        MiniGameSystemManager::MiniGameStarted().Subscribe([this](MiniGameTypes) { ++started; });
        LevelManager::LevelDataLoaded().Subscribe([this](bool restarted) { loaded.push_back(restarted); });
        LevelManager::LevelSessionStarted().Subscribe([this] { ++sessionsStarted; });
        LevelManager::LevelStartFailed().Subscribe([this](int index, LevelIDs id, const std::string& why) {
            failedStarts.push_back({index, id, why});
        });
        LevelManager::LevelStarted().Subscribe([this] { ++levelStarts; });
    }

    void Start(std::vector<LevelData> records, std::vector<LevelIDs> order, int storedLevel = 0) {
        GameDataManager::SetCurrentLevel(storedLevel);
        levels->Initialize(records, Templates(), order);
    }
    // The orchestrator's report that the mini-game is active, then that it has finished.
    void PlayThrough(bool success = true) {
        MiniGameSystemManager::MiniGameStarted().Raise(MiniGameTypes::Tinder);
        MiniGameSystemManager::MiniGameFinished().Raise(MiniGameTypes::Tinder,
                                                        LevelResult::FinishedMiniGame(success, {}, 0, {}));
    }
    std::size_t Events(const char* name) const {
        return sdk::Recorder::Current().Count("app_backend", "logEvent", name);
    }

    void TearDown() override {
        HeadlessRuntime::TearDown();
        fs::remove_all(content);
    }

    bool initializeCheckerAtSetUp = true;
    fs::path content;
    GameDataManager* data = nullptr;
    ConnectionCheckerManager* checker = nullptr;
    NoConnectionPopupUI* popup = nullptr;
    LevelManager* levels = nullptr;
    std::vector<bool> loaded;
    struct FailedStart {
        int index;
        LevelIDs id;
        std::string why;
    };
    std::vector<FailedStart> failedStarts;
    int started = 0;
    int sessionsStarted = 0;
    int levelStarts = 0;
};

TEST_F(LevelManagerTest, PlayingListFollowsTheOrderSkippingIdsWithoutRecords) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder), Record(LevelIDs::Cb, MiniGameTypes::Tinder),
           Record(LevelIDs::Ca, MiniGameTypes::PatientDialog)},
          {LevelIDs::Cb, LevelIDs::Oz, LevelIDs::Ca, LevelIDs::Cb});
    ASSERT_EQ(levels->PlayingList().size(), 3u);
    EXPECT_EQ(levels->PlayingList()[0].LevelID(), LevelIDs::Cb);
    EXPECT_EQ(levels->PlayingList()[1].LevelID(), LevelIDs::Ca);
    EXPECT_EQ(levels->PlayingList()[1].MiniGameType(), MiniGameTypes::Tinder);  // the first record of an id
    EXPECT_EQ(levels->PlayingList()[2].LevelID(), LevelIDs::Cb);
}

TEST_F(LevelManagerTest, AnOrderedLevelOfAnInnerGameIsLeftOutWithAWarningNamingIt) {
    Start({Record(LevelIDs::Gc, MiniGameTypes::Hypnosis, 2), Record(LevelIDs::Ca, MiniGameTypes::Tinder),
           Record(LevelIDs::Da, MiniGameTypes::InEye), Record(LevelIDs::Oa, MiniGameTypes::TinderDraw)},
          {LevelIDs::Gc, LevelIDs::Ca, LevelIDs::Da, LevelIDs::Oa});
    ASSERT_EQ(levels->PlayingList().size(), 2u);
    EXPECT_EQ(levels->PlayingList()[0].LevelID(), LevelIDs::Ca);
    EXPECT_EQ(levels->PlayingList()[1].LevelID(), LevelIDs::Oa);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "'Gc' is a level of the inner game Hypnosis"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "'Da' is a level of the inner game InEye"));
    Tick(3);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ca);
}

TEST_F(LevelManagerTest, AnEmptyPlayingListStartsNothing) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Oz});
    Tick(3);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No Levels Found!"));
    EXPECT_EQ(LevelEvents::Session(), nullptr);
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(LevelManager::IsInitialized());
}

TEST_F(LevelManagerTest, StoredIndexIsReducedForTheRecordButKeptInTheSession) {
    std::vector<LevelData> records;
    const LevelIDs ids[] = {LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc, LevelIDs::Cd, LevelIDs::Ce};
    for (LevelIDs id : ids) records.push_back(Record(id, MiniGameTypes::Tinder, static_cast<int>(id)));
    Start(records, {std::begin(ids), std::end(ids)}, 7);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);  // no record before the template is loaded
    Tick(2);
    ASSERT_EQ(loaded, std::vector<bool>{false});
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Cc);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 7);
    EXPECT_EQ(LevelManager::Session().ModdedLevelIndex(), 2);
    EXPECT_EQ(LevelManager::Session().GameType(), "C");
    ASSERT_NE(LevelManager::Session().MiniGameManagerPrefab(), nullptr);
    levels->LoadNextLevel();
    Tick(1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 8);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Cd);
}

TEST_F(LevelManagerTest, OnlineStartSendsLevelStartOnceAndAsksForAnInterstitial) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 0u);
    EXPECT_FALSE(popup->IsOpen());
}

// The app backend's analytics failed to start and drops every event: the level starts all the same,
// and whoever follows the game (the scripted player) learns of it from the level flow.
TEST_F(LevelManagerTest, TheLevelStartIsTheGamesOwnWhenTheAppBackendDropsItsEvent) {
    Tick(2);  // the dependency check the dispatcher's start asked for has answered
    FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus::InitializeError);
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    EXPECT_EQ(sdk::Recorder::Current().Count("game_analytics", "designEvent", "GD_LevelStart"), 1u);
    EXPECT_EQ(levelStarts, 1);
}

TEST_F(LevelManagerTest, AReadyInterstitialOutsideItsGapHoldsLevelStartUntilItCloses) {
    sdk::AdScript ads;
    sdk::AdFill fill;
    fill.showDuration = {30, 0};
    ads.interstitial = {fill};
    sdk::AdMediation::Current().SetScript(ads);
    LayerManagers::InitializeAds();
    Tick(31 * 60);  // past the show gap counted from start-up
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    auto& recorder = sdk::Recorder::Current();
    ASSERT_EQ(recorder.Count("ad_mediation", "showInterstitial"), 1u);
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    EXPECT_EQ(levelStarts, 0);
    Tick(40);
    ASSERT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_EQ(levelStarts, 1);
    EXPECT_GT(recorder.Find("app_backend", "logEvent", "GD_LevelStart")[0].seq,
              recorder.Find("ad_mediation", "showInterstitial")[0].seq);
}

// An earlier request (a purchase with money) found nothing loaded; the ad loads and the level starts
// within the ad layer's 1 s repeat guard, so its own request shows nothing.
TEST_F(LevelManagerTest, ALevelStartWhoseInterstitialRequestIsDroppedAsARepeatStillReportsItsStart) {
    sdk::AdScript ads;
    ads.interstitial = {{.loadLatency = {0, 31.2}}};
    sdk::AdMediation::Current().SetScript(ads);
    LayerManagers::InitializeAds();
    Tick(31 * 60);  // past the show gap counted from start-up; the ad has not loaded yet
    ASSERT_FALSE(TL_AdUtility::ShowInterstitialAd(""));
    Tick(20);
    ASSERT_TRUE(TL_AdUtility::IsInterstitialReady());
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(30);
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showInterstitial"), 0u);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
}

TEST_F(LevelManagerTest, OfflineStartHoldsLevelStartBehindThePopupUntilOnline) {
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(30);
    EXPECT_EQ(loaded.size(), 1u);  // the mini-game starts under the popup
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Tick(30);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 1u);
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 1u);
}

// The boot object initialises the connection checker after the level flow, whose first level starts
// at once when its template is loaded already.
class CheckerInitializedLaterTest : public LevelManagerTest {
  public:
    CheckerInitializedLaterTest() { initializeCheckerAtSetUp = false; }
};

TEST_F(CheckerInitializedLaterTest, AnOfflineFirstLevelOpensThePopupOnceTheCheckerExists) {
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    LoadNow("MiniGames/Fake");
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    ASSERT_EQ(loaded.size(), 1u);
    checker->Initialize();
    Tick(30);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 1u);
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Tick(30);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 1u);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
}

TEST_F(LevelManagerTest, RestartWhileWaitingForTheConnectionStartsTheLevelOnce) {
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption().Raise();
    Tick(3);
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Tick(30);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_FALSE(popup->IsOpen());
}

// Pending work of a level (its template load, its wait for the connection) is dropped only when a
// restart replaces that level: a level played while offline still reports its start.
struct PendingStartCase {
    const char* name;
    void (*run)(LevelManagerTest&);
    std::vector<bool> loads;  // the LevelDataLoaded raises, by their restarted flag
    std::size_t levelStarts;  // "GD_LevelStart"
};

void PrintTo(const PendingStartCase& c, std::ostream* out) {
    *out << c.name;
}

class PendingLevelStartTest : public LevelManagerTest,
                              public ::testing::WithParamInterface<PendingStartCase> {};

TEST_P(PendingLevelStartTest, StartsEachLevelInForceOnce) {
    GetParam().run(*this);
    EXPECT_EQ(loaded, GetParam().loads);
    EXPECT_EQ(Events("GD_LevelStart"), GetParam().levelStarts);
    // Only the level in play waits for its first touch.
    EXPECT_EQ(TL_TouchTrackingUtility::TouchDownTracked().Count(), 1u);
    TL_TouchTrackingUtility::TouchDownTracked().Raise(1);
    EXPECT_EQ(Events("GD_LevelFirstTouch"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    LevelManager, PendingLevelStartTest,
    ::testing::Values(
        PendingStartCase{"restart during the template load",
                         [](LevelManagerTest& t) {
                             t.Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
                             t.levels->LoadLevel(0, true);
                             t.Tick(5);
                         },
                         {true},
                         1},
        PendingStartCase{"restart after an already-loaded level was skipped",
                         [](LevelManagerTest& t) {
                             LoadNow("MiniGames/Empty");
                             t.Start({Record(LevelIDs::Ca, MiniGameTypes::PatientDialog),
                                      Record(LevelIDs::Cb, MiniGameTypes::Tinder)},
                                     {LevelIDs::Ca, LevelIDs::Cb});
                             t.levels->LoadLevel(1, true);
                             t.Tick(5);
                         },
                         {true},
                         1},
        PendingStartCase{"restart while an already-loaded level starts",
                         [](LevelManagerTest& t) {
                             LoadNow("MiniGames/Fake");
                             LevelManager::LevelDataLoaded().Subscribe([&t](bool restarted) {
                                 if (!restarted) t.levels->LoadLevel(0, true);
                             });
                             t.Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
                             t.Tick(5);
                         },
                         {false, true},
                         1},
        PendingStartCase{"next level after a level completed offline",
                         [](LevelManagerTest& t) {
                             engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
                             t.Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder),
                                      Record(LevelIDs::Cb, MiniGameTypes::Tinder)},
                                     {LevelIDs::Ca, LevelIDs::Cb});
                             t.Tick(5);
                             t.PlayThrough();
                             t.levels->LoadNextLevel();
                             t.Tick(5);
                             engine::Application::SetInternetReachability(
                                 NetworkReachability::ReachableViaLocalAreaNetwork);
                             t.Tick(5);
                         },
                         {false, false},
                         2}));

TEST_F(LevelManagerTest, WithThePopupSwitchedOffAnOfflineStartDoesNotWait) {
    GameConfig::SetNoConnectionPopupActive(false);
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_FALSE(popup->IsOpen());
    GameConfig::SetNoConnectionPopupActive(true);
}

TEST_F(LevelManagerTest, LevelStartsWithoutATouchLeaveOnlyTheLevelInPlayWaitingForItsFirstTouch) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    // A long session of restarts nobody touches: the waiting reports do not pile up.
    for (int i = 0; i < 1000; ++i) {
        levels->LoadLevel(0, true);
        Tick(1);
    }
    Tick(3);
    EXPECT_EQ(Events("GD_LevelStart"), 1001u);
    EXPECT_EQ(TL_TouchTrackingUtility::TouchDownTracked().Count(), 1u);
    EXPECT_EQ(Events("GD_LevelFirstTouch"), 0u);
    TL_TouchTrackingUtility::TouchDownTracked().Raise(1);
    TL_TouchTrackingUtility::TouchDownTracked().Raise(1);
    EXPECT_EQ(Events("GD_LevelFirstTouch"), 1u);
}

TEST_F(LevelManagerTest, LevelsWithoutAUsableMiniGameAreSkipped) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::LookCrazyOne),
           Record(LevelIDs::Cb, MiniGameTypes::PatientDialog), Record(LevelIDs::Cc, MiniGameTypes::Tinder)},
          {LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc});
    Tick(5);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "Address of minigame is not valid"));
    EXPECT_EQ(log().Count(engine::LogType::Exception),
              3u);  // the invalid address twice, the empty template once
    auto skipped = sdk::Recorder::Current().Find("app_backend", "logEvent", "VS_MGS_NoMinigame_Exception");
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*skipped[0].params.Find("LevelIndex")), "0");
    EXPECT_EQ(std::get<std::string>(*skipped[0].params.Find("LevelTag")), "Ca");
    EXPECT_EQ(std::get<std::string>(*skipped[1].params.Find("LevelIndex")), "1");
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Cc);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 2);
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MiniGamePlayed_C", 0), 0);  // a skip is not a play
    EXPECT_TRUE(failedStarts.empty()) << "a level did start";
}

TEST_F(LevelManagerTest, ATemplateThatFailsToLoadStopsTheLevelWithoutSkipping) {
    Start({Record(LevelIDs::Oa, MiniGameTypes::TinderDraw), Record(LevelIDs::Ca, MiniGameTypes::Tinder)},
          {LevelIDs::Oa, LevelIDs::Ca});
    Tick(5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Loading asset from reference was not succeded!"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Events("VS_MGS_NoMinigame_Exception"), 0u);
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    // Nothing else will start a level: the failure is told once, with the load's own reason.
    ASSERT_EQ(failedStarts.size(), 1u);
    EXPECT_EQ(failedStarts[0].index, 0);
    EXPECT_EQ(failedStarts[0].id, LevelIDs::Oa);
    EXPECT_NE(failedStarts[0].why.find("did not load: "), std::string::npos) << failedStarts[0].why;
}

TEST_F(LevelManagerTest, APlayingListWithoutAnyUsableMiniGameStopsSkipping) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::LookCrazyOne),
           Record(LevelIDs::Cb, MiniGameTypes::PatientDialog)},
          {LevelIDs::Ca, LevelIDs::Cb});
    Tick(10);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "no level of the playing list has a usable mini-game"));
    EXPECT_EQ(Events("VS_MGS_NoMinigame_Exception"), 2u);
    EXPECT_TRUE(loaded.empty());
    ASSERT_EQ(failedStarts.size(), 1u);
    EXPECT_EQ(failedStarts[0].index, 0) << "the level the skips began with";
    EXPECT_EQ(failedStarts[0].id, LevelIDs::Ca);
    EXPECT_EQ(failedStarts[0].why, "no level of the playing list has a usable mini-game");
}

TEST_F(LevelManagerTest, AFinishedMiniGameCompletesTheSessionOnceAndMarksTheLetterPlayed) {
    std::vector<bool> completed;
    LevelManager::LevelSessionCompleted().Subscribe(
        [&](const LevelResult& r) { completed.push_back(r.IsSuccessful); });
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    PlayThrough(false);
    PlayThrough(true);  // the per-level callbacks detached themselves
    EXPECT_EQ(sessionsStarted, 1);
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MiniGamePlayed_C", 0), 1);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);  // a failure advances too
}

TEST_F(LevelManagerTest, ARestartRebuildsTheSessionFromTheStoredMoneyAndKeepsTheIndex) {
    GameDataManager::SetScore(40);
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca}, 3);
    Tick(3);
    int restarts = 0;
    LevelManager::LevelRestarted().Subscribe([&] { ++restarts; });
    MiniGameSystemManager::MiniGameScored().Raise(15, {});
    EXPECT_EQ(LevelManager::Session().Score(), 55);
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption().Raise();
    Tick(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 3);
    EXPECT_EQ(LevelManager::Session().Score(), 40);
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
    PlayThrough();
    EXPECT_EQ(sessionsStarted, 1);  // the first load's callbacks went with the restart
}

TEST_F(LevelManagerTest, AMiniGameWithItsOwnRestartOnlyRaisesTheRestart) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    int restarts = 0;
    LevelManager::LevelRestarted().Subscribe([&] { ++restarts; });
    MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption().Raise();
    Tick(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LevelManagerTest, ScoreRelaysAddToTheSessionBeforeTheyRaise) {
    Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder)}, {LevelIDs::Ca});
    Tick(3);
    std::vector<std::pair<int, int>> seen;  // (amount, session total when raised)
    LevelManager::Scored().Subscribe(
        [&](int n, const FeedbackTypes&) { seen.emplace_back(n, LevelManager::Session().Score()); });
    LevelManager::NonMiniGameRelatedScoreUpdated().Subscribe(
        [&](int n, const FeedbackTypes&) { seen.emplace_back(n, LevelManager::Session().Score()); });
    LevelManager::SecondaryScored().Subscribe(
        [&](int n, const FeedbackTypes&) { seen.emplace_back(n, LevelManager::Session().SecondaryScore()); });
    MiniGameSystemManager::MiniGameScored().Raise(10, {});
    GameDataManager::OnBonusGameScored(5);
    MiniGameSystemManager::MiniGameSecondaryScored().Raise(3, {});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 10}, {5, 15}, {3, 3}}));
}

class InnerMiniGameTest : public LevelManagerTest {
  protected:
    void SetUp() override {
        LevelManagerTest::SetUp();
        bridge = engine::GameObject::Create("Bridge")->AddComponent<MGSBridge>();
        bridge->Initialize(levels);
        bridge->OnReturnMainScene.Subscribe([this](bool success) { returned.push_back(success); });
        LevelManager::LevelDataLoaded_CallableMGS().Subscribe([this](bool) { ++innerLoads; });
        // The dialogue level at stored index 4, and a second-game record only the complete list has.
        Start({Record(LevelIDs::Ca, MiniGameTypes::Tinder), Record(LevelIDs::Ib, MiniGameTypes::Tinder, 1),
               Record(LevelIDs::Aa, MiniGameTypes::MergePuzzle, 0)},
              {LevelIDs::Ca}, 4);
        Tick(3);
    }
    MGSBridge* bridge = nullptr;
    std::vector<bool> returned;
    int innerLoads = 0;
};

TEST_F(InnerMiniGameTest, AnInnerGameTakesItsRecordFromTheCompleteListAndKeepsTheDialogueIndex) {
    const std::size_t levelStarts = Events("GD_LevelStart");
    levels->LoadLevelForCallableMGS(MiniGameTypes::Tinder, 1, false);
    Tick(3);
    EXPECT_EQ(innerLoads, 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ib);
    EXPECT_EQ(LevelManager::Session().MiniGameLevelIndex(), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 4);  // the dialogue's: its micro-game slots
    EXPECT_EQ(Events("GD_LevelStart"), levelStarts);            // inner games send no level start
    EXPECT_TRUE(returned.empty());
}

TEST_F(InnerMiniGameTest, AnInnerGameThatCannotBeLoadedHandsBackAsAFailure) {
    const std::pair<MiniGameTypes, int> cases[] = {
        {MiniGameTypes::Tinder, 7},       // no such record
        {MiniGameTypes::MergePuzzle, 0},  // a record whose template has no address
    };
    for (auto [type, level] : cases) {
        returned.clear();
        levels->LoadLevelForCallableMGS(type, level, false);
        Tick(3);
        EXPECT_EQ(returned, std::vector<bool>{false}) << static_cast<int>(type);
    }
    EXPECT_EQ(innerLoads, 0);
}

}  // namespace
}  // namespace game
