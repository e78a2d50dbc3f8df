// The boot object on its own, built in code: what it needs before it starts anything, and where its
// start-up stops when a template list cannot be had.
#include "core/boot/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/boot/main_scene_types.h"
#include "core/data/assets_manager.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "screens/rate_us/rate_us_manager.h"
#include "screens/tutorial/tutorial_manager.h"
#include "sdk/remote_config.h"
#include "services/remoteconfig/rc_manager.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Tests follow one sequence: Build activates the boot object, Answer delivers the remote
// configuration, and Tick lets the start-up run on. Stopping between these steps shows what each
// one unlocks.
class GameManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override { RegisterMainSceneTypes(); }

    // A boot object with the managers it needs, waiting for the remote answer once activated.
    GameManager* Build(std::string miniList, std::string microList) {
        // Created inactive so that adding the component does not wake it before its list addresses
        // and child managers are in place.
        auto* root = engine::GameObject::Create("Boot", nullptr, false);
        auto* boot = root->AddComponent<GameManager>();
        boot->MiniGamesPrefabListAssetReference = {std::move(miniList)};
        boot->MicroGamesPrefabListAssetReference = {std::move(microList)};
        auto child = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
        child("Assets")->AddComponent<AssetsManager>();
        child("Data")->AddComponent<GameDataManager>();
        child("UI")->AddComponent<UIManager>();
        child("MiniGames")->AddComponent<MiniGameSystemManager>();
        child("MicroGames")->AddComponent<MicroGameSystemManager>();
        child("Tutorial")->AddComponent<TutorialManager>();
        child("Levels")->AddComponent<LevelManager>();
        child("RateUs")->AddComponent<RateUsManager>();
        // Must stay last: activation wakes the boot object and its children together, with the
        // whole hierarchy ready to be searched.
        root->SetActive(true);
        return boot;
    }

    // The level order is a raw string that keeps its inner quotes, so the server value is "Ia"
    // with the quotes included. The script has to be set before Initialize, which starts the fetch
    // that uses it.
    static void Answer(bool succeeds, std::string levelOrder = R"("Ia")") {
        sdk::RemoteConfigScript script;
        script.fetchSucceeds = succeeds;
        script.serverValues["LevelOrder"] = std::move(levelOrder);
        sdk::RemoteConfig::Current().SetScript(std::move(script));
        RCManager::Initialize();
    }
};

TEST_F(GameManagerTest, AccessorsReadNullBeforeTheBootObjectExists) {
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::UIManager(), nullptr);
    EXPECT_EQ(GameManager::LevelManager(), nullptr);
    EXPECT_EQ(GameManager::GameDataManager(), nullptr);
    EXPECT_EQ(GameManager::TutorialManager(), nullptr);
    EXPECT_EQ(GameManager::TotalLevelDataList(), nullptr);
    EXPECT_EQ(GameManager::TikTokEventKeyHolder(), nullptr);
    EXPECT_FALSE(GameManager::IsCallableMGS());
    EXPECT_FALSE(GameManager::Initialized());
}

TEST_F(GameManagerTest, WaitsForTheRemoteAnswerAndSetsUpTheApplication) {
    Build("Lists/MainSceneMiniGames", "Lists/MainSceneMicroGames");
    EXPECT_TRUE(log().Contains("GameManager Awake called"));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::multiTouchEnabled());
    // Ten frames pass without an answer. The UIManager component already exists as a child, so a
    // null accessor here shows that the boot object has not gone looking for it yet.
    Tick(10);
    EXPECT_EQ(GameManager::UIManager(), nullptr);  // found only once the answer is there
    Answer(true);
    Tick(10);
    EXPECT_NE(GameManager::UIManager(), nullptr);
    EXPECT_TRUE(GameManager::Initialized());
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Ia});

    // The tutorial manager lives in a module above the boot object and is named all the same, until
    // its object goes.
    auto* tutorial = engine::GameObject::FindObjectOfType<TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(GameManager::TutorialManager(), tutorial);
    // The frame ticked after this lets the destruction complete before the accessor is read again.
    engine::Object::Destroy(tutorial->gameObject());
    Tick();
    EXPECT_EQ(GameManager::TutorialManager(), nullptr);
}

TEST_F(GameManagerTest, AFailedAnswerLeavesTheRemoteOrderUnreadAndTheBuiltInOneApplies) {
    Build("Lists/MainSceneMiniGames", "Lists/MainSceneMicroGames");
    // The script still carries "Ia" as its server value, so getting the five built-in levels
    // instead shows that a failed fetch keeps that value from being used.
    Answer(false);
    Tick(10);
    EXPECT_EQ(GameConfig::LevelOrder(),
              (std::vector<LevelIDs>{LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc, LevelIDs::Cd, LevelIDs::Ce}));
}

// One way for start-up to stop: the two list addresses, the error expected in the log, and which
// of the two game systems is nevertheless initialised by then.
struct StopCase {
    const char* name;
    const char* miniList;
    const char* microList;
    const char* error;
    bool miniGamesInitialized;
    bool microGamesInitialized;
};

class GameManagerStopTest : public GameManagerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GameManagerStopTest, StopsWithItsErrorAndStartsNothingAfterIt) {
    const StopCase& c = GetParam();
    Build(c.miniList, c.microList);
    Answer(true);
    Tick(10);
    // The flags are compared with whether each system's instance exists, so a system that came up
    // unexpectedly fails the case just as a missing one does.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
    EXPECT_EQ(MiniGameSystemManager::S_MiniGameSystemManager() != nullptr, c.miniGamesInitialized);
    EXPECT_EQ(MicroGameSystemManager::Instance() != nullptr, c.microGamesInitialized);
    EXPECT_FALSE(GameManager::Initialized());
    EXPECT_FALSE(LevelManager::IsInitialized());
    EXPECT_NE(GameManager::UIManager(), nullptr);  // the managers before the lists are up
}

// The addresses are checked in order, mini-games first: an empty mini-game address leaves both
// systems down, while an empty micro-game address leaves the mini-game system up. The two loads do
// not depend on each other, so when one list fails to load, the system of the other still starts.
INSTANTIATE_TEST_SUITE_P(
    Lists, GameManagerStopTest,
    ::testing::Values(StopCase{"NoMiniGameListAddress", "", "Lists/MainSceneMicroGames",
                               "Address of mini games list is not valid", false, false},
                      StopCase{"NoMicroGameListAddress", "Lists/MainSceneMiniGames", "",
                               "Address of micro games list is not valid", true, false},
                      StopCase{"MicroGameListFailsToLoad", "Lists/MainSceneMiniGames", "Lists/Missing",
                               "Loading asset from reference was not succeded!", true, false},
                      StopCase{"MiniGameListFailsToLoad", "Lists/Missing", "Lists/MainSceneMicroGames",
                               "Loading asset from reference was not succeded!", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A list path of the scene that names a real level list outside the content root is refused, not read.
struct OutsidePathCase {
    const char* name;
    // A function rather than a string, because the path depends on the content root, which is
    // looked up when the test runs. Lambdas without captures convert to this pointer type.
    std::string (*path)(const std::filesystem::path& contentRoot);
};

class GameManagerListPathTest : public GameManagerTest,
                                public ::testing::WithParamInterface<OutsidePathCase> {};

TEST_P(GameManagerListPathTest, ALevelListOutsideTheContentRootIsNotRead) {
    GameManager* boot = Build("Lists/MainSceneMiniGames", "Lists/MainSceneMicroGames");
    // Set after activation but before the answer, which is early enough because the level list is
    // read once the answer has arrived. Making the root absolute and normal gives both path
    // builders a form without "." or ".." parts.
    boot->LevelManagerLevelListPath = GetParam().path(
        std::filesystem::absolute(engine::AssetCatalog::ContentRootPath()).lexically_normal());
    Answer(true);
    Tick(10);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "LevelManagerLevelListPath: content path"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be read; no level starts"));
    EXPECT_FALSE(LevelManager::IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GameManagerListPathTest,
    ::testing::Values(OutsidePathCase{"Absolute",
                                      [](const std::filesystem::path& root) {
                                          // For a root of /a/content this gives
                                          // /a/content/data/LevelDataList.json, an absolute path
                                          // to an existing file, so the refusal is about the form
                                          // of the path and not about a missing file.
                                          return (root / "data/LevelDataList.json").string();
                                      }},
                      OutsidePathCase{"ThroughTheParent",
                                      [](const std::filesystem::path& root) {
                                          // A normalised root may keep a trailing slash, and then
                                          // it has no filename: /a/content/ needs its parent path,
                                          // /a/content, to yield "content". Both spellings end up
                                          // as ../content/data/LevelDataList.json, which leaves
                                          // the root and comes back to the same file.
                                          const auto name = root.has_filename()
                                                                ? root.filename()
                                                                : root.parent_path().filename();
                                          return "../" + name.string() + "/data/LevelDataList.json";
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Built by hand instead of through Build, which would add the managers. The mini-game address is
// valid and the answer succeeds, so the absent managers are what stops the start-up, before the
// mini-game system is initialised.
TEST_F(GameManagerTest, WithoutTheRequiredManagersNothingStarts) {
    auto* root = engine::GameObject::Create("Boot", nullptr, false);
    root->AddComponent<GameManager>()->MiniGamesPrefabListAssetReference = {"Lists/MainSceneMiniGames"};
    root->SetActive(true);
    Answer(true);
    Tick(10);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "needs an AssetsManager, a GameDataManager and a UIManager"));
    EXPECT_EQ(MiniGameSystemManager::S_MiniGameSystemManager(), nullptr);
}

}  // namespace
}  // namespace game
