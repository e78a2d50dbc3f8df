// The whole road on the content's main scene: boot on the remote answer, both template lists, the
// level start, the test mini-game to its end, the level result reaching its subscribers in order,
// money and level index committed, the level-end popup's close loading the next level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/connection/connection_checker_manager.h"
#include "core/ui/mini_game_description_overlay_ui.h"
#include "engine/assets/catalog.h"
#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/test_input.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kRestartButton =
    "GameManager/UIManager/Panels/GamePanelRoot/Main/Hideable/RestartButton";

struct AtPopup {
    int score = -1;
    int storedLevel = -1;
    int rateUsAttempts = -1;
    int playedFlag = -1;
};

TEST_F(MainSceneTest, ALevelRunsFromTheRemoteAnswerToTheNextLevel) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    BootAnsweringLater();
    AtPopup atPopup;
    LevelEndPopupUI::OnLevelEndPopUpOpening().Subscribe([&] {
        atPopup = {GameDataManager::Score(), GameDataManager::CurrentLevel(),
                   engine::PlayerPrefs::GetInt("__RATEUSIOSATTEMPTCOUNT__", 0),
                   engine::PlayerPrefs::GetInt("MiniGamePlayed_I", 0)};
    });
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 2; }));
    EXPECT_EQ(Only({"loaded", "started", "mini-game active", "mini-game finished", "completed", "popup"}),
              (std::vector<std::string>{"loaded", "mini-game active", "started", "mini-game finished",
                                        "completed", "popup", "loaded", "mini-game active", "started"}));
    // The popup opened before the player data committed, the rate-us manager counted and the level
    // flow marked the letter: the popup by its named place before the commit, the others in the order
    // in which they subscribed.
    EXPECT_EQ(atPopup.score, 0);
    EXPECT_EQ(atPopup.storedLevel, 0);
    EXPECT_EQ(atPopup.rateUsAttempts, 0);
    EXPECT_EQ(atPopup.playedFlag, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__RATEUSIOSATTEMPTCOUNT__", 0), 1);
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI));
    EXPECT_EQ(GameDataManager::Score(), 10);  // the test game's end-of-game score
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MiniGamePlayed_I", 0), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ib);
    EXPECT_EQ(LevelManager::Session().Score(), 10);
}

TEST_F(MainSceneTest, TheRemoteLevelOrderReplacesTheBuiltInOne) {
    BootAnsweringLater(R"("Ic","Ia")");
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 1; }));
    EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Ic, LevelIDs::Ia}));
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ic);
}

TEST_F(MainSceneTest, AnAnswerBeforeTheBootObjectExistsStartsItAtOnce) {
    ScriptRemoteConfig(kTestLevelOrder, 1);
    RCManager::Initialize();
    ASSERT_TRUE(TickUntil([] { return RCManager::IsFetchingCompleted(); }));
    // What the telemetry layer does with a successful answer before the main scene is up.
    GameConfig::LevelOrderParser(*RCManager::GetStringSetting("LevelOrder", std::nullopt));
    const auto waiting = RCManager::FetchingCompleted().Count();
    LoadMainScene();
    Tick();  // the scene loads at the end of the frame
    // The managers were initialised as the boot object was created, without waiting for an answer.
    EXPECT_NE(GameManager::UIManager(), nullptr);
    EXPECT_EQ(RCManager::FetchingCompleted().Count(), waiting);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ia);
}

TEST_F(MainSceneTest, LevelStartIsSentBeforeTheMiniGameEndsAndTheLevelCompletesOnce) {
    BootAnsweringLater();
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
    auto& recorder = sdk::Recorder::Current();
    const auto starts = recorder.Find("app_backend", "logEvent", "GD_LevelStart");
    const auto completes = recorder.Find("app_backend", "logEvent", "GD_LevelComplete");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(completes.size(), 1u);  // the scene carries the bridge: the orchestrator does not send it again
    EXPECT_LT(starts[0].seq, completes[0].seq);
}

TEST_F(MainSceneTest, AReadyInterstitialIsShownFirstAndLevelStartFollowsItsClose) {
    sdk::AdScript ads;
    sdk::AdFill fill;
    fill.showDuration = {60, 0};
    ads.interstitial = {fill};
    sdk::AdMediation::Current().SetScript(ads);
    LayerManagers::InitializeAds();
    Tick(31 * 60);  // past the interstitial's show gap, counted from start-up
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("started") == 1; }));
    auto& recorder = sdk::Recorder::Current();
    ASSERT_EQ(recorder.Count("ad_mediation", "showInterstitial"), 1u);
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    ASSERT_TRUE(TickUntil([] { return Events("GD_LevelStart") == 1; }, 120));
    EXPECT_LT(recorder.Find("ad_mediation", "showInterstitial")[0].seq,
              recorder.Find("app_backend", "logEvent", "GD_LevelStart")[0].seq);
}

TEST_F(MainSceneTest, ARestartMidLevelReplaysItWithoutCommittingAnything) {
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("started") == 1; }));
    ASSERT_TRUE(engine::TestInput::Tap(kRestartButton));
    ASSERT_TRUE(TickUntil([&] { return Count("loaded (restarted)") == 1; }));
    EXPECT_EQ(Events("UI_Button_Refresh"), 1u);
    EXPECT_EQ(Count("mini-game finished"), 0u);
    EXPECT_EQ(Count("completed"), 0u);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
    EXPECT_EQ(Count("mini-game finished"), 1u);
    EXPECT_EQ(GameDataManager::Score(), 10);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
}

TEST_F(MainSceneTest, ARestartAfterTheMiniGameHasStartedReplaysTheLevelAndRaisesTheSessionStartAgain) {
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("mini-game active") == 1 && Count("started") == 1; }));
    ASSERT_TRUE(engine::TestInput::Tap(kRestartButton));
    ASSERT_TRUE(TickUntil([&] { return Count("started") == 2; }));
    EXPECT_EQ(Count("restarted"), 1u);
    EXPECT_EQ(Count("loaded (restarted)"), 1u);
    EXPECT_EQ(Count("mini-game active"), 2u);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
    ASSERT_NE(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
    EXPECT_TRUE(MiniGameSystemManager::CurrentMiniGameManager()->gameObject()->activeInHierarchy());
}

TEST_F(MainSceneTest, WithDescriptionsOnTheLevelsGameDescriptionShowsWhenItsMiniGameStarts) {
    GameConfig::SetDescriptionStatus(true);
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("mini-game active") == 1; }));
    auto* overlay = GameManager::UIManager()->GetOverlayUI<MiniGameDescriptionOverlayUI>(
        OverlayTypes::MiniGameDescriptionOverlayUI);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsOpen());
    EXPECT_TRUE(overlay->mainGameObject->activeInHierarchy());
    EXPECT_EQ(overlay->descriptionText->text(), "Observe Patients");  // the Ia level's game letter
    Tick();
    EXPECT_TRUE(overlay->animator->IsInState("Showing"));
}

TEST_F(MainSceneTest, AnOfflineStartWaitsBehindTheNoConnectionPopup) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 1; }));
    Tick(30);
    auto* popup = ConnectionCheckerManager::Instance()->_noConnectionPopupUI.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Events("GD_LevelStart"), 0u);
    EXPECT_EQ(Events("NoConnectionPopUp_Open"), 1u);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Tick(30);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Events("GD_LevelStart"), 1u);
    EXPECT_EQ(Events("NoConnectionPopUp_Close"), 1u);
}

// The content seen through a folder of links, with the main scene's mini-game list written anew with
// one slot emptied (every game of content/ has its template).
std::filesystem::path ContentWithEmptySlot(const std::filesystem::path& folder, MiniGameTypes type) {
    namespace fs = std::filesystem;
    const fs::path content = fs::absolute(engine::AssetCatalog::ContentRootPath());
    fs::remove_all(folder);
    fs::create_directories(folder / "scenes");
    for (const auto& entry : fs::directory_iterator(content))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(content / "scenes"))
        if (entry.path().filename() != "MainSceneMiniGames.json")
            fs::create_symlink(entry.path(), folder / "scenes" / entry.path().filename());
    std::ifstream in(content / "scenes/MainSceneMiniGames.json");
    nlohmann::json list = nlohmann::json::parse(in);
    list["fields"]["MiniGamePrefabs"][static_cast<std::size_t>(type)] = "";
    std::ofstream(folder / "scenes/MainSceneMiniGames.json") << list.dump(2);
    return folder;
}

TEST_F(MainSceneTest, ALevelWithoutATemplateAddressIsSkipped) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("main_scene_empty_slot_" + std::to_string(::getpid()));
    engine::AssetCatalog::SetContentRoot(ContentWithEmptySlot(folder, MiniGameTypes::LookCrazyOne));
    engine::AssetCatalog::RegisterScenes();
    BootAnsweringLater(R"("Ma","Ia")");  // Ma is a look-at-the-patient level, whose slot is empty here
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 1; }));
    EXPECT_EQ(Events("VS_MGS_NoMinigame_Exception"), 1u);
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Ia);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::testing
