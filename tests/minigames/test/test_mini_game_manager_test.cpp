// The test mini-game of the content folder, played by the orchestrator: it finishes by itself and
// reports stages and scores on request and a stage for each tap while it plays.
#include "minigames/test/test_mini_game_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/content_root.h"
#include "engine/input/input.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

// Each test begins with the level already started and one frame ticked, so Current() can be used
// straight away.
class TestMiniGameManagerTest : public OrchestrationTest {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        RegisterTestMiniGameTypes();
        const auto content = engine::ContentRoot::Resolve();
        engine::AssetCatalog::SetContentRoot(content);
        auto list = MiniGamesPrefabList::Load(content / "lists/TestMiniGamesPrefabList.json");
        // A fatal assertion returns from SetUp here, so the empty optional is never dereferenced
        // below.
        ASSERT_TRUE(list.has_value());
        mini->Initialize(*list);
        // The micro-game list is left empty, so the level can only come from the mini-game list.
        micro->Initialize(MicroGamesPrefabList());
        StartLevel(list->MiniGamePrefabs()[0].address);
        Tick();
    }
};

TEST_F(TestMiniGameManagerTest, FinishesByItselfAndEndsTheLevelWithItsScore) {
    ASSERT_NE(dynamic_cast<TestMiniGameManager*>(Current()), nullptr);
    // 300 frames pass with no input, so the single result can only come from the game ending by
    // itself.
    Tick(5 * 60);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccessful);
    EXPECT_EQ(results[0].MiniGame->EndGameScore, 10);
    EXPECT_EQ(results[0].MiniGame->GainScoreFeedbackTypes, FeedbackTypes{FeedbackType::TextFeedback});
}

TEST_F(TestMiniGameManagerTest, AReportedStageSendsItsEventAndItsScore) {
    std::vector<int> scored;
    MiniGameSystemManager::MiniGameScored().Subscribe(
        [&](int amount, const FeedbackTypes&) { scored.push_back(amount); });
    // The unchecked cast relies on the list's first entry being this type, which the first test
    // verifies with a dynamic_cast.
    static_cast<TestMiniGameManager*>(Current())->CompleteStage(true);
    EXPECT_EQ(Events("GD_StageComplete"), 1u);
    EXPECT_EQ(scored, std::vector<int>{5});
}

TEST_F(TestMiniGameManagerTest, EachTapWhileItPlaysReportsAStageAndAFinishedGameTakesNone) {
    auto tap = [this] {
        engine::InputQueue::Press(0, {100, 100});
        engine::InputQueue::Release(0, {100, 100});
        // Frames run after each press and release so that one tap is handled before the next is
        // queued.
        Tick(3);
    };
    tap();
    tap();
    EXPECT_EQ(Events("GD_StageComplete"), 2u);
    Tick(5 * 60);
    // The result proves the game is over before the third tap, so a count still at 2 means that
    // tap was ignored.
    ASSERT_EQ(results.size(), 1u);
    tap();
    EXPECT_EQ(Events("GD_StageComplete"), 2u);
}

}  // namespace
}  // namespace game::testing
