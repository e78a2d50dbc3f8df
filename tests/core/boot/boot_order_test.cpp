// The orders the main road relies on: the two template lists arriving in the same frame in either
// order, and the level's micro-games opening and closing at their phases around the mini-game.
#include <gtest/gtest.h>

#include "core/boot/template_list_assets.h"
#include "core/data/customizable_character_data.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {
namespace {

// Requested from the remote answer just before the boot object asks for them, so the first of the
// two completes first, in the frame in which the boot object's loads complete.
class BothListsTest : public MainSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothListsTest, TheLevelFlowStartsOnceWhicheverListArrivesFirst) {
    const bool microFirst = GetParam();
    std::vector<std::pair<std::string, std::int64_t>> arrivals;
    engine::AsyncOperationHandle<MiniGamesPrefabListAsset> mini;
    engine::AsyncOperationHandle<MicroGamesPrefabListAsset> micro;
    auto arrived = [&](const char* list) { arrivals.emplace_back(list, engine::Time::frameCount()); };
    auto requestMini = [&] {
        mini = engine::Addressables::LoadAssetAsync<MiniGamesPrefabListAsset>("Lists/MainSceneMiniGames");
        mini.Completed().Subscribe([&](auto) { arrived("mini"); });
    };
    auto requestMicro = [&] {
        micro = engine::Addressables::LoadAssetAsync<MicroGamesPrefabListAsset>("Lists/MainSceneMicroGames");
        micro.Completed().Subscribe([&](auto) { arrived("micro"); });
    };
    RCManager::FetchingCompleted().Subscribe([&](bool) {
        if (microFirst) {
            requestMicro();
            requestMini();
        } else {
            requestMini();
            requestMicro();
        }
    });
    BootAnsweringLater();
    ASSERT_TRUE(TickUntil([&] { return Count("started") == 1; }));
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].first, microFirst ? "micro" : "mini");
    EXPECT_EQ(arrivals[0].second, arrivals[1].second);
    EXPECT_EQ(Count("loaded"), 1u);
    // A second run of the continuation would handle the level's end twice: two next levels, a score
    // committed twice.
    ASSERT_TRUE(TickUntil([&] { return Count("loaded") == 2; }));
    Tick(60);
    EXPECT_EQ(Count("completed"), 1u);
    EXPECT_EQ(Count("popup"), 1u);
    EXPECT_EQ(Count("loaded"), 2u);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, BothListsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MicroListFirst" : "MiniListFirst"; });

struct MicroGameCase {
    const char* name;
    const char* levelOrder;
    std::vector<std::string> phases;
};

const std::vector<std::string> kPhaseLines = {"micro 2D over the mini-game",
                                              "micro 2D without the mini-game",
                                              "micro 3D over the mini-game",
                                              "micro 3D without the mini-game",
                                              "micro finished",
                                              "mini-game active",
                                              "mini-game finished",
                                              "popup"};

class MicroGamePhasesTest : public MainSceneTest, public ::testing::WithParamInterface<MicroGameCase> {
  protected:
    // The phases are those of the test micro-games, which close by themselves, in the slots of the
    // spinner and the customizable-character popup, over a mini-game without rewarded objects.
    static void UseTestMicroGames() {
        engine::GameObject::FindObjectOfType<GameManager>(true)->MicroGamesPrefabListAssetReference = {
            "Lists/TestMainSceneMicroGames"};
        engine::GameObject::FindObjectOfType<GameDataManager>(true)->RewardedObjectGames.clear();
    }
};

TEST_P(MicroGamePhasesTest, OpensAndClosesAtItsPhase) {
    // Something to offer, so the customizable-character popup (2D) may open.
    GameConfig::SetCustomizableCharacterUnlockOrder({HeadSlotTypes::FirstItem});
    BootAnsweringLater(GetParam().levelOrder);
    UseTestMicroGames();
    ASSERT_TRUE(TickUntil([&] { return Count("popup") == 1; }));
    EXPECT_EQ(Only(kPhaseLines), GetParam().phases);
}

// 3 is the spinner (3D), 11 the customizable-character popup (2D), 1 a rewarded-object popup whose
// rule refuses a mini-game without rewarded objects.
INSTANTIATE_TEST_SUITE_P(
    Slots, MicroGamePhasesTest,
    ::testing::Values(
        MicroGameCase{"None", R"("Ia")", {"mini-game active", "mini-game finished", "popup"}},
        MicroGameCase{"Front3DBeforeActivation",
                      R"("3Ia")",
                      {"micro 3D without the mini-game", "micro finished", "mini-game active",
                       "mini-game finished", "popup"}},
        MicroGameCase{"Front2DInsideActivation",
                      R"("11Ia")",
                      {"micro 2D over the mini-game", "micro finished", "mini-game active",
                       "mini-game finished", "popup"}},
        MicroGameCase{"End2DBeforeTheClosingSnapshot",
                      R"("Ia11")",
                      {"mini-game active", "micro 2D over the mini-game", "micro finished",
                       "mini-game finished", "popup"}},
        MicroGameCase{"End3DAfterTheClosingSnapshot",
                      R"("Ia3")",
                      {"mini-game active", "micro 3D without the mini-game", "micro finished",
                       "mini-game finished", "popup"}},
        MicroGameCase{
            "RefusedSlotOpensNothing", R"("1Ia1")", {"mini-game active", "mini-game finished", "popup"}},
        // Oz has no level record: Ia moves to the first place of the playing list, its slot does not.
        MicroGameCase{"SlotsKeepTheirPlacesWhenAnIdIsSkipped",
                      R"("Oz","3Ia")",
                      {"mini-game active", "mini-game finished", "popup"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
