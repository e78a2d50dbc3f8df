// The progression bar on the main scene: it opens with the level showing the points of the cycle, the
// earlier levels' points already open; at the level's end this level's point opens, and the level that
// ends a cycle plays the badge and stores one more badge. With no cycle configured it never opens. A
// restarted level keeps the bar, and the toolset beside it, that stayed open over its first try.
#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/progression/progression_system_micro_game.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

struct CycleCase {
    const char* name;
    int cycle, levelIndex;
    std::optional<int> storedBadges;  // none: never stored
    int openBefore;
    bool badge;
};

class ProgressionBarTest : public MicroGameStage, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ProgressionBarTest, OpensThisLevelsPointAndEndsTheCycleWithABadge) {
    const CycleCase c = GetParam();
    GameConfig::SetProgressionCycle(c.cycle);
    engine::PlayerPrefs::SetInt(GameDataClass::LEVELKEY, c.levelIndex);
    if (c.storedBadges) engine::PlayerPrefs::SetInt(ProgressionSystemMicroGame::_prefKey, *c.storedBadges);
    auto* bar = BootUntilOpen<ProgressionSystemMicroGame>(kTestLevelOrder, MicroGameTypes::ProgressionSystem);
    ASSERT_NE(bar, nullptr) << Errors();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProgressionSystemMicroGame::_prefKey, -1),
              c.storedBadges.value_or(0));
    Tick(3);
    ProgressionSystemBar* points = bar->_progressionUI->_progressionBar.get();
    ASSERT_EQ(points->Points().size(), static_cast<std::size_t>(c.cycle)) << Errors();
    auto opened = [&] {
        int n = 0;
        for (const auto& p : points->Points()) n += p->IsOpened() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(opened(), c.openBefore);
    auto* end = dynamic_cast<ProgressionSystemBarEndPoint*>(points->Points().back().get());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->ShownSprite(), bar->_sprites[static_cast<std::size_t>(c.storedBadges.value_or(0))]);

    // The point opens when the mini-game ends; the bar goes once its animations are over.
    ASSERT_TRUE(TickUntil([&] { return opened() == c.openBefore + 1; })) << Errors();
    if (c.badge) {
        EXPECT_TRUE(TickUntil([&] { return bar->_progressionUI->Achievement() != nullptr; }, 120));
    }
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    const auto badges = EventParameters("GD_CollectBadge");
    const int before = c.storedBadges.value_or(0);
    if (c.badge) {
        ASSERT_EQ(badges.size(), 1u);
        EXPECT_EQ(ParameterText(badges[0], "BadgeID"), std::to_string(before + 1));
        EXPECT_EQ(ParameterText(badges[0], "LevelIndex"), std::to_string(c.levelIndex));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(ProgressionSystemMicroGame::_prefKey, -1), before + 1);
    } else {
        EXPECT_TRUE(badges.empty());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(ProgressionSystemMicroGame::_prefKey, -1), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Progression, ProgressionBarTest,
                         ::testing::Values(CycleCase{"EighthLevelOfFive", 5, 7, std::nullopt, 2, false},
                                           CycleCase{"FifthLevelOfFive", 5, 4, 1, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MicroGameStage, WithoutACycleTheProgressionBarNeverOpens) {
    bool opened = false;
    MicroGameSystemManager::MicroGameStarted().Subscribe([&](MicroGameManager* micro) {
        if (micro->MicroGameType() == MicroGameTypes::ProgressionSystem) opened = true;
    });
    BootAnsweringLater();
    ASSERT_TRUE(PlayUntilLevelsCompleted(2)) << Errors();
    EXPECT_FALSE(opened);
}

// A restart disposes of the mini-game only: the bar and the toolset that stayed open over the first try
// stay open over the replayed level, alone, and close once with its finish, so a cycle's last level
// still gives one badge.
TEST_F(MicroGameStage, ARestartedLevelKeepsOneBarAndOneToolset) {
    GameConfig::SetProgressionCycle(5);
    GameConfig::SetToolsetUsingGames({"I"});
    engine::PlayerPrefs::SetInt(GameDataClass::LEVELKEY, 4);
    auto* bar = BootUntilOpen<ProgressionSystemMicroGame>(kTestLevelOrder, MicroGameTypes::ProgressionSystem);
    ASSERT_NE(bar, nullptr) << Errors();
    auto open = [](MicroGameTypes type) {
        int n = 0;
        for (MicroGameManager* micro : MicroGameSystemManager::Instance()->OpenMicroGames())
            if (micro->MicroGameType() == type) ++n;
        return n;
    };
    ASSERT_TRUE(TickUntil([&] { return open(MicroGameTypes::Toolset) == 1; })) << Errors();
    TapPath("GameManager/UIManager/Panels/GamePanelRoot/Main/Hideable/RestartButton");
    ASSERT_TRUE(TickUntil([&] { return Count("restarted") == 1 && Count("mini-game active") == 2; }))
        << Errors();
    Tick(30);
    EXPECT_EQ(open(MicroGameTypes::ProgressionSystem), 1);
    EXPECT_EQ(open(MicroGameTypes::Toolset), 1);
    EXPECT_EQ(FindOpen<ProgressionSystemMicroGame>(MicroGameTypes::ProgressionSystem), bar);

    int finished = 0;
    MicroGameSystemManager::MicroGameFinished().Subscribe([&](bool) { ++finished; });
    ASSERT_TRUE(PlayUntilLevelsCompleted(1)) << Errors();
    EXPECT_EQ(finished, 2) << "the bar and the toolset close once each";
    EXPECT_EQ(EventParameters("GD_CollectBadge").size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProgressionSystemMicroGame::_prefKey, -1), 1);
}

}  // namespace
}  // namespace game::testing
