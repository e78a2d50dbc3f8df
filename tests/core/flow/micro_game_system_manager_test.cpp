// The micro-game orchestrator on its own: opening (placement, lighting, per-phase callbacks), the
// closing at a mini-game's finish and the AllMicroGamesFinished report, the empty slot lists, and
// micro-games that cannot or should no longer open.
#include "core/flow/micro_game_system_manager.h"

#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

class MicroGameSystemManagerTest : public OrchestrationTest {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        // Templates are named before the orchestrators are initialised. MysteryBox is left without
        // one on purpose of the test in which a micro-game cannot open.
        UseMicroGame(MicroGameTypes::Toolset, "Micro/2D");
        UseMicroGame(MicroGameTypes::ProgressionSystem, "Micro/Slow2D");
        UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
        InitializeOrchestrators();
        game = engine::GameObject::Create("Game")->AddComponent<FakeMiniGame>();
        MicroGameSystemManager::AllMicroGamesFinished().Subscribe([this] { ++allFinished; });
    }
    FakeMicroGame* Open(MicroGameTypes type) {
        // Opening is not finished when this call returns, because the template has to load first;
        // the tick gives it the frame it needs.
        micro->OpenMicroGame(game, type);
        Tick();
        auto open = micro->OpenMicroGames();
        // The newest is at the back of the list. The result is null when nothing opened, so
        // callers assert on it before use.
        return open.empty() ? nullptr : dynamic_cast<FakeMicroGame*>(open.back());
    }

    FakeMiniGame* game = nullptr;
    int allFinished = 0;
};

TEST_F(MicroGameSystemManagerTest, EmptySlotListsGetOneNoneForEachLevelOrderItem) {
    GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Cb, LevelIDs::Cc, LevelIDs::Cd, LevelIDs::Ce});
    GameConfig::SetFrontMicroGameOrder({});
    GameConfig::SetEndMicroGameOrder({3});
    micro->Initialize(MicroGamesPrefabList());
    // Five levels in the order give five entries of -1, meaning no micro-game. The end list has a
    // single entry, fewer than the levels, but it is not empty and so is left as it is.
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>(5, -1));
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector<int>{3});
}

TEST_F(MicroGameSystemManagerTest, A2DMicroGameIsPlacedUnderTheOverlaysBeforeItActivates) {
    FakeMicroGame* toolset = Open(MicroGameTypes::Toolset);
    ASSERT_NE(toolset, nullptr);
    // The fake notes its place at the moment of activation. Looking at the parent now would not
    // show whether it was moved before or after.
    EXPECT_TRUE(toolset->underOverlayAtActivation);
    EXPECT_EQ(toolset->MicroGameType(), MicroGameTypes::Toolset);
    EXPECT_EQ(toolset->MiniGame(), game);
}

TEST_F(MicroGameSystemManagerTest, A3DMicroGameStaysInPlaceAndImposesItsLighting) {
    // Set to 0 first, so the 7 found at the end can only have come from the micro-game's own
    // lighting.
    engine::RenderSettings::Current().fogStartDistance = 0;
    FakeMicroGame* spinner = Open(MicroGameTypes::Spinner);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(spinner->underOverlayAtActivation);
    EXPECT_TRUE(spinner->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 7);
}

TEST_F(MicroGameSystemManagerTest, EachPhaseCallbackRunsOnceAtTheEndOfItsOwnPhase) {
    std::vector<std::string> calls;
    // The third of the four phase callbacks is left empty, which also shows that an empty one is
    // skipped without harm.
    micro->OpenMicroGame(
        game, MicroGameTypes::Spinner, [&] { calls.push_back("beforeActivation"); },
        [&] { calls.push_back("afterActivation"); }, {}, [&] { calls.push_back("afterDeactivation"); });
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeActivation", "afterActivation"}));
    OpenMicro()->HandleMicroGameClosing(false);
    // No frame passes between the closing and this check: this micro-game closes within the call,
    // and its last callback runs there too.
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeActivation", "afterActivation", "afterDeactivation"}));
}

TEST_F(MicroGameSystemManagerTest, AFinishedMicroGameLeavesTheListBeforeItsFinishIsRelayedAndIsDestroyed) {
    FakeMicroGame* spinner = Open(MicroGameTypes::Spinner);
    engine::Ref<FakeMicroGame> held(spinner);
    // A size the list cannot have here, so a handler that did not run would be noticed.
    std::size_t openWhenRelayed = 99;
    MicroGameSystemManager::MicroGameFinished().Subscribe(
        [&](bool) { openWhenRelayed = micro->OpenMicroGames().size(); });
    spinner->HandleMicroGameClosing(false);
    // Listeners may open the next micro-game or count the open ones, so the finished one must be
    // off the list before they are told.
    EXPECT_EQ(openWhenRelayed, 0u);
    Tick();
    EXPECT_FALSE(held);
}

TEST_F(MicroGameSystemManagerTest, TwoOpenAtTheFinishReportAllFinishedOnceAfterTheSecond) {
    // This type uses the slow template, which stays in its closing state until FinishClosing is
    // called. That lets the test decide when each one ends.
    FakeMicroGame* first = Open(MicroGameTypes::ProgressionSystem);
    FakeMicroGame* second = Open(MicroGameTypes::ProgressionSystem);
    ASSERT_NE(first, second);
    micro->CloseMicroGamesOnMiniGameFinish(game);
    micro->CloseMicroGamesOnMiniGameDelayedFinish();
    // Two closing calls were made, one at the finish and one at the delayed finish, yet each
    // micro-game is asked once.
    EXPECT_EQ(first->closingRequests, 1);
    EXPECT_EQ(second->closingRequests, 1);
    first->FinishClosing();
    // One is still closing, so the report waits; it comes with the last one and is not repeated.
    EXPECT_EQ(allFinished, 0);
    second->FinishClosing();
    EXPECT_EQ(allFinished, 1);
}

TEST_F(MicroGameSystemManagerTest, NoneOpenAtTheDelayedFinishReportsAllFinishedAtOnce) {
    micro->CloseMicroGamesOnMiniGameFinish(game);
    // The finish alone reports nothing, even with an empty list. The report belongs to the delayed
    // finish, and has to come then or whoever waits for it would wait for ever.
    EXPECT_EQ(allFinished, 0);
    micro->CloseMicroGamesOnMiniGameDelayedFinish();
    EXPECT_EQ(allFinished, 1);
}

// Between the mini-game's finish and the report after its delayed finish nothing opens over it, so
// nothing is left open that nobody closes; the end micro-game opens after the report.
TEST_F(MicroGameSystemManagerTest, NothingOpensOverAFinishingMiniGameUntilAllHaveFinished) {
    const struct {
        const char* name;
        bool askedBeforeTheFinish;  // else between the finish and the delayed finish
    } cases[] = {{"still loading at the finish", true}, {"asked for after the finish", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rounds share one orchestrator and one mini-game, so the counter starts again each
        // time.
        allFinished = 0;
        int notOpened = 0;
        auto ask = [&] {
            // The last argument is called when the micro-game does not open, so a refused request
            // still gets an answer.
            micro->OpenMicroGame(game, MicroGameTypes::Spinner, {}, {}, {}, {}, [&] { ++notOpened; });
        };
        if (c.askedBeforeTheFinish) ask();
        micro->CloseMicroGamesOnMiniGameFinish(game);
        if (!c.askedBeforeTheFinish) ask();
        // Gives a pending load the frame in which it would otherwise have opened.
        Tick();
        micro->CloseMicroGamesOnMiniGameDelayedFinish();
        EXPECT_TRUE(micro->OpenMicroGames().empty());
        EXPECT_EQ(notOpened, 1);
        EXPECT_EQ(allFinished, 1);
        // The refused request must be dropped altogether; if it stayed pending it would still
        // count as a micro-game for this mini-game.
        EXPECT_FALSE(micro->HasMicroGameFor(game));
        // The block ends with the report, so the same type over the same mini-game opens now.
        ASSERT_NE(Open(MicroGameTypes::Spinner), nullptr) << "the end micro-game";
        // Closed again, so the next round begins with an empty list.
        OpenMicro()->HandleMicroGameClosing(false);
    }
}

TEST_F(MicroGameSystemManagerTest, OneAlreadyClosingIsNotAskedAgainButItsFinishIsAwaited) {
    FakeMicroGame* closing = Open(MicroGameTypes::ProgressionSystem);
    closing->HandleMicroGameClosing(false);  // closing by itself, slowly
    micro->CloseMicroGamesOnMiniGameFinish(game);
    micro->CloseMicroGamesOnMiniGameDelayedFinish();
    // The one request is the micro-game's own closing; the finish adds none.
    EXPECT_EQ(closing->closingRequests, 1);
    // It was not asked to close, but it is still on screen, so the report has to wait for it.
    EXPECT_EQ(allFinished, 0);
    closing->FinishClosing();
    EXPECT_EQ(allFinished, 1);
}

TEST_F(MicroGameSystemManagerTest, ForcedClosingOfAClosingMicroGameDoesNothing) {
    FakeMicroGame* closing = Open(MicroGameTypes::ProgressionSystem);
    closing->HandleMicroGameClosing(false);
    closing->ForceMicroGameClosing(false);
    // Still listed: the forced closing neither ends the slow one early nor removes it.
    EXPECT_EQ(micro->OpenMicroGames().size(), 1u);
}

TEST_F(MicroGameSystemManagerTest, AMicroGameThatCannotOpenRaisesNothingAndSaysSo) {
    int failures = 0;
    int started = 0;
    MicroGameSystemManager::MicroGameStarted().Subscribe([&](MicroGameManager*) { ++started; });
    micro->OpenMicroGame(game, MicroGameTypes::MysteryBox, {}, {}, {}, {}, [&] { ++failures; });
    // The failure is told within the call, with no frame in between, because there is no template
    // to wait for.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Address of micro game is not valid"));
    EXPECT_EQ(started, 0);
    // A failed request leaves no trace behind, so the mini-game is free for another one.
    EXPECT_FALSE(micro->HasMicroGameFor(game));
}

TEST_F(MicroGameSystemManagerTest, AMicroGameWhoseMiniGameIsGoneBeforeItLoadedIsNotOpened) {
    int failures = 0;
    micro->OpenMicroGame(game, MicroGameTypes::Spinner, {}, {}, {}, {}, [&] { ++failures; });
    // A request counts from the moment it is made, not from when the micro-game appears. This is
    // what keeps a second one from being asked for meanwhile.
    EXPECT_TRUE(micro->HasMicroGameFor(game));  // still loading
    engine::Object::Destroy(game->gameObject());
    Tick(2);
    // The load completes after its mini-game has gone, so the orchestrator has to look at the
    // mini-game again before opening and report the failure if it is missing.
    EXPECT_TRUE(micro->OpenMicroGames().empty());
    EXPECT_EQ(failures, 1);
}

// A level restarted while its stays-open micro-game is still loading (a template loads on a later
// frame the first time): the replayed level gets that one, not a second beside it, whether the
// restart disposed of the mini-game or the mini-game restarted itself.
class StillLoadingAtARestartTest : public MicroGameSystemManagerTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(StillLoadingAtARestartTest, TheStaysOpenMicroGameOpensOnceOverTheReplayedLevel) {
    const bool disposed = GetParam();
    // Leaves the progression system as the only candidate, so the size of the list below speaks
    // for this type alone.
    KnowOnly({MicroGameTypes::ProgressionSystem});
    GameConfig::SetProgressionCycle(4);
    micro->OpenStayingOpenMicroGames(game, false);
    // No frame has passed since the request, so the restart that follows falls into the loading
    // time.
    ASSERT_TRUE(micro->OpenMicroGames().empty()) << "still loading";
    // When the mini-game restarts itself it is the same object before and after; only the disposed
    // case brings a new one.
    FakeMiniGame* replayed = game;
    if (disposed) {
        engine::Object::Destroy(game->gameObject());
        replayed = engine::GameObject::Create("Replayed")->AddComponent<FakeMiniGame>();
    }
    // Asked again with the restarted flag, which this type's rule accepts. The first request is
    // still pending, so the orchestrator must reuse or replace it.
    micro->OpenStayingOpenMicroGames(replayed, true);
    Tick(3);
    const auto open = micro->OpenMicroGames();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->MicroGameType(), MicroGameTypes::ProgressionSystem);
    // Being open once is not enough: it must belong to the mini-game now being played, not to the
    // disposed one.
    EXPECT_EQ(open[0]->MiniGame(), replayed);
}

INSTANTIATE_TEST_SUITE_P(Restart, StillLoadingAtARestartTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "MiniGameDisposed" : "MiniGameRestartsItself";
});

TEST_F(MicroGameSystemManagerTest, OpenRulesAnswerByTheirKind) {
    // MysteryBox is left out so that a type without a rule can be asked about below.
    KnowOnly({MicroGameTypes::Spinner, MicroGameTypes::Toolset, MicroGameTypes::ProgressionSystem});
    GameConfig::SetProgressionCycle(4);
    auto outside = [&](MicroGameTypes t) {
        return micro->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(MiniGameTypes::Tinder, t, false,
                                                                           "C", false, 0);
    };
    auto inside = [&](MicroGameTypes t) {
        return micro->CheckMicroGameShouldOpenInsideOfMinigamesActivation(MiniGameTypes::Tinder, t, false,
                                                                          "C", false, 0);
    };
    EXPECT_TRUE(outside(MicroGameTypes::Spinner));
    // The two questions exclude each other: a type that stays open during play is answered by the
    // inside check, any other that may open by the outside one. The spinner and the progression
    // system show one of each.
    EXPECT_FALSE(inside(MicroGameTypes::Spinner));
    EXPECT_TRUE(inside(MicroGameTypes::ProgressionSystem));
    EXPECT_FALSE(outside(MicroGameTypes::ProgressionSystem));
    EXPECT_FALSE(inside(MicroGameTypes::MysteryBox));  // no rule in this orchestrator
    // The toolset is known here and can stay open in other circumstances, but its rule refuses
    // with these arguments, so it is missing from the list.
    EXPECT_EQ(micro->GetMicroGamesThatStaysOpenDuringGame(MiniGameTypes::Tinder, true, "C", false),
              std::vector<MicroGameTypes>{MicroGameTypes::ProgressionSystem});
}

}  // namespace
}  // namespace game::testing
