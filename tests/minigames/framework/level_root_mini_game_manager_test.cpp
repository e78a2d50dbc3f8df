// A level-root game: the manager instantiates the chosen level template under itself, and the root's
// authored start and end lists drive the level's objects, the manager listening to the end.
#include "minigames/framework/level_root_mini_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/catalog.h"
#include "engine/core/gameobject.h"
#include "engine/core/methods.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/framework_types.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ProbeRoot : public MasterControllerBase {};

class ProbePendulum : public engine::Behaviour {
  public:
    void Swing(int times) { Journal().push_back("swing " + std::to_string(times)); }
    void Stop() { Journal().push_back("stop"); }
};

class ProbeManager : public LevelRootMiniGameManager {
  public:
    using LevelRootMiniGameManager::InstantiateLevelRoot;
    // Once "Probe_FirstTime" holds 1, variant 1 takes the place of the tutorial at variant 0.
    TutorialRule tutorial{"Probe_FirstTime", 1};
    bool hasTutorial = false;

    engine::Camera* MiniGameCamera() const override { return nullptr; }
    engine::Canvas* MiniGameCanvas() const override { return nullptr; }
    bool HasFailScreen() const override { return false; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnKeyCollectionImplementation() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void FinishGame() { Journal().push_back("manager finish"); }

  protected:
    // A null rule means that the first template is an ordinary level, which the stored key never
    // replaces.
    const TutorialRule* Tutorial() const override { return hasTutorial ? &tutorial : nullptr; }
    void OnJustBeforeMiniGameActivated(int levelIndex) override { InstantiateLevelRoot(levelIndex); }
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}
};

class LevelRootTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMiniGameFrameworkTypes();
        engine::Reflect<ProbeRoot>("ProbeRoot").Base<MasterControllerBase>();
        engine::Reflect<ProbePendulum>("ProbePendulum");
        // SetUp runs for each test, but a static local is initialized only once per process, so
        // the method names are registered a single time.
        static const bool methods = [] {
            engine::RegisterMethod("Swing", &ProbePendulum::Swing);
            engine::RegisterMethod("Stop", &ProbePendulum::Stop);
            return true;
        }();
        (void)methods;
        engine::AssetCatalog::SetContentRoot("tests/minigames/framework/data");
        Journal().clear();
        manager = engine::GameObject::Create("Probe")->AddComponent<ProbeManager>();
        // The order gives the variants their numbers: the tutorial must stay at 0 for the rule
        // above to replace the right one.
        for (const char* address : {"Levels/Tutorial", "Levels/One", "Levels/Two"})
            manager->levels.push_back(engine::AssetReference{address});
    }

    std::string RootName() const {
        MasterControllerBase* root = manager->MasterController();
        return root ? root->gameObject()->name() : "";
    }

    ProbeManager* manager = nullptr;
};

TEST_F(LevelRootTest, TheChosenTemplateBecomesTheRootUnderTheManagerAndReplacesTheLastOne) {
    manager->hasTutorial = true;
    // The key is not set yet, so the plain modulo applies: with three templates, index 3 wraps to
    // 0 and plays the tutorial again.
    const std::pair<int, const char*> firstPlay[] = {
        {0, "Tutorial"}, {1, "One"}, {2, "Two"}, {3, "Tutorial"}};
    for (const auto& [index, root] : firstPlay) {
        manager->InstantiateLevelRoot(index);
        EXPECT_EQ(RootName(), root) << "index " << index;
    }
    EXPECT_EQ(manager->MasterController()->transform()->parent(), manager->transform());
    // The replaced roots are counted only after a frame, when their destruction has taken effect.
    // Four roots were made by then and one child must be left.
    Tick();
    EXPECT_EQ(manager->transform()->childCount(), 1);

    engine::PlayerPrefs::SetInt("Probe_FirstTime", 1);
    // 3 % 3 = 0 would be the tutorial, but the key now holds 1, so the rule gives variant 1,
    // "One".
    manager->InstantiateLevelRoot(3);
    EXPECT_EQ(RootName(), "One");
    EXPECT_NE(manager->MasterController<ProbeRoot>(), nullptr);
}

TEST_F(LevelRootTest, StartAndFinishRunTheAuthoredListsAndTheManagersListener) {
    ASSERT_NE(manager->InstantiateLevelRoot(1), nullptr);
    MasterControllerBase* root = manager->MasterController();
    // Added after the root was instantiated, so it joins the end list that came with the template.
    root->OnGameEnd.AddListener(manager, &ProbeManager::FinishGame);

    root->StartGame();
    // The 2 is the argument stored in the authored start list; nothing in this test passes it.
    EXPECT_THAT(Journal(), ::testing::ElementsAre("swing 2"));
    root->FinishGame();
    // The authored entry runs before the listener added in code, so the level's objects have
    // stopped by the time the manager hears of the end.
    EXPECT_THAT(Journal(), ::testing::ElementsAre("swing 2", "stop", "manager finish"));
}

TEST_F(LevelRootTest, NoRootWithoutTemplatesOrWithARootlessTemplate) {
    // This template loads, but its root carries no controller, so the call gives null and logs
    // why.
    manager->levels = {engine::AssetReference{"Levels/NoRoot"}};
    EXPECT_EQ(manager->InstantiateLevelRoot(0), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "has no MasterController at its root"));

    manager->levels.clear();
    EXPECT_EQ(manager->InstantiateLevelRoot(0), nullptr);
    EXPECT_EQ(manager->MasterController(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no level root for level index 0"));
}

}  // namespace
}  // namespace game
