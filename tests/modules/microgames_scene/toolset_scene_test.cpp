// The toolset on the main scene: tools 0, 1 and 2 are the mini-game's rewarded items 0, 1 and 2; tool
// 0 is free, tool 1 is bought once with primary money and tool 2 unlocked once by a video. A tap on an
// owned tool selects it; the choices are the player's stored item statuses. The bar closes with the
// mini-game.
#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/toolset/toolset_micro_game.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

constexpr int kPrice = 20;  // the test mini-game's price of a rewarded object

class ToolsetSceneTest : public MicroGameStage {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        GameConfig::SetToolsetUsingGames({"I"});
        MicroGameSystemManager::MicroGameFinished().Subscribe(
            [this](bool watched) { finished.push_back(watched); });
    }
    ToolsetMicroGame* Open(int money, int videoFrames = 20) {
        engine::PlayerPrefs::SetInt(GameDataClass::SCOREKEY, money);
        StartAds(sdk::RewardTiming::BeforeClose, false, videoFrames);
        return BootUntilOpen<ToolsetMicroGame>(kTestLevelOrder, MicroGameTypes::Toolset);
    }
    static std::vector<ItemStatus> Statuses() {
        std::vector<ItemStatus> out;
        for (int id = 0; id < 3; ++id)
            out.push_back(GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, id));
        return out;
    }
    void TapTool(const ToolsetMicroGame& toolset, int tool) {
        TapBelow(toolset, "Main/Tools/Tool" + std::to_string(tool));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
    std::vector<bool> finished;
};

TEST_F(ToolsetSceneTest, ShowsTheStoredToolsAndFollowsTheMoney) {
    ToolsetMicroGame* toolset = Open(kPrice - 1);
    ASSERT_NE(toolset, nullptr) << Errors();
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Selected, ItemStatus::Lock, ItemStatus::Lock}));
    EXPECT_EQ(toolset->_selectedFrameRenderers[0]->color, toolset->_selectedColor);
    EXPECT_EQ(toolset->_selectedFrameRenderers[1]->color, toolset->_regularColor);
    EXPECT_TRUE(Shown(toolset->_locks[1]));
    EXPECT_TRUE(Shown(toolset->_locks[2]));
    EXPECT_TRUE(Shown(toolset->_priceTagLocked));
    EXPECT_FALSE(Shown(toolset->_priceTagAvailable));
    EXPECT_EQ(toolset->ShownSprites()[0],
              MiniGameSystemManager::CurrentMiniGameManager()->RewardedObjectSprites()[0]);

    TapTool(*toolset, 1);  // too little money: nothing happens
    EXPECT_EQ(GameDataManager::Score(), kPrice - 1);
    EXPECT_EQ(Statuses()[1], ItemStatus::Lock);
    GameDataManager::OnBonusGameScored(1);
    EXPECT_TRUE(Shown(toolset->_priceTagAvailable)) << "earned money makes tool 1 affordable";

    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(ToolsetSceneTest, ABoughtAndAWonToolStayOwned) {
    ToolsetMicroGame* toolset = Open(kPrice + 5);
    ASSERT_NE(toolset, nullptr) << Errors();
    TapTool(*toolset, 1);
    EXPECT_EQ(GameDataManager::Score(), 5);
    EXPECT_EQ(EventParameters("UI_Button_ToolBox_Buy").size(), 1u);
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Lock}));
    EXPECT_EQ(toolset->_selectedFrameRenderers[1]->color, toolset->_selectedColor);
    EXPECT_EQ(toolset->_selectedFrameRenderers[0]->color, toolset->_regularColor);

    TapTool(*toolset, 2);
    ASSERT_TRUE(TickUntil(
        [] { return GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, 2) == ItemStatus::Selected; },
        40))
        << Errors();
    EXPECT_EQ(EventParameters("UI_Button_Rewarded_ToolBox_Get").size(), 1u);
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Unlock, ItemStatus::Unlock, ItemStatus::Selected}));

    TapTool(*toolset, 0);
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Selected, ItemStatus::Unlock, ItemStatus::Unlock}));
    TapTool(*toolset, 1);  // owned: selected without paying again
    EXPECT_EQ(GameDataManager::Score(), 5);
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Unlock}));
    EXPECT_EQ(EventParameters("UI_Button_ToolBox_Buy").size(), 1u);
}

// The video for tool 2 outlasts the level: the bar closes with the mini-game while the video is on
// screen, and the tool is still won when the video reports its reward.
TEST_F(ToolsetSceneTest, AToolWonByAVideoThatEndsAfterTheBarClosedIsStillGiven) {
    ToolsetMicroGame* toolset = Open(0, 60 * 60);
    ASSERT_NE(toolset, nullptr) << Errors();
    TapTool(*toolset, 2);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_EQ(Statuses()[2], ItemStatus::Lock) << "the video is still on screen";
    ASSERT_TRUE(TickUntil(
        [] { return GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, 2) == ItemStatus::Selected; },
        2 * 60 * 60))
        << Errors();
    EXPECT_EQ(Statuses(), (std::vector{ItemStatus::Unlock, ItemStatus::Lock, ItemStatus::Selected}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataManager::CastItemDataToString(MiniGameTypes::Tinder, 2)),
              static_cast<int>(ItemStatus::Selected));
}

}  // namespace
}  // namespace game::testing
