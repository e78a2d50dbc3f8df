// The mini-game orchestrator driving recording fakes: the phases in which front and end micro-games
// open and close, the finish sequence with its level result, restarts (also while a micro-game wait
// is pending), micro-games that cannot load, the level-complete analytics and the play timer.
#include "core/flow/mini_game_system_manager.h"

#include <gtest/gtest.h>

#include "core/flow/mgs_bridge.h"
#include "engine/core/event_registry.h"
#include "engine/render/render_settings.h"
#include "sdk/attribution.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

// Runs whole levels against fake mini-games and micro-games and checks the order in which the
// orchestrator opens, waits for and closes them. A test usually names the known micro-game types,
// their addresses and the front or end order first, then initializes the orchestrators and starts
// a level. The fakes and events write lines to a shared Trace, and finished levels add to
// `results`; both last for the whole test, so one that plays several levels has to clear them in
// between. Time moves through Tick alone, either directly or inside PlayThrough.
constexpr int SlotOf(MicroGameTypes type) {
    // The order lists hold the enum value plus one, so a type with the value 0 is written as 1 and
    // stays apart from a plain 0 in a list.
    return static_cast<int>(type) + 1;
}

class MiniGameSystemManagerTest : public OrchestrationTest {
  protected:
    // Plays the level as a player would: closes every open micro-game, finishes the mini-game once
    // it has started, until the orchestrator reports the finish.
    void PlayThrough(bool success = true) {
        // The closing takes several frames, during which the mini-game is still the current one;
        // the flag keeps the finish from being asked for again in them.
        bool finishAsked = false;
        // `results` must be empty on entry or the loop does not run at all. The limit of 600
        // frames, 10 s, ends a level that hangs, and the caller then sees the missing result.
        for (int frame = 0; frame < 600 && results.empty(); ++frame) {
            // A micro-game already closing is left alone, since one that closes slowly would
            // otherwise be asked again in each frame. An open one comes before the finish, so
            // front micro-games are out of the way first.
            if (FakeMicroGame* open = OpenMicro(); open && !open->IsClosing()) {
                open->HandleMicroGameClosing(false);
            } else if (FakeMiniGame* game = CurrentFake();
                       game && !finishAsked && Trace::Has("MiniGameStarted")) {
                game->FinishMiniGame(success, 0);
                finishAsked = true;
            }
            Tick();
        }
    }
};

// ---- front and end micro-games ----

struct PhaseCase {
    const char* name;
    bool front;
    MicroGameTypes type;  // its rule makes it a 2D or a 3D micro-game
    const char* address;
    // Tells the 2D from the 3D kind: a 2D micro-game opens while the mini-game's object is on, a
    // 3D one while it is off.
    bool miniGameActiveWhileOpen;
    // The expected trace, cut down to the lines the test filters for; the place of the two micro
    // lines in it is the phase.
    std::vector<std::string> order;
};

class MicroGamePhaseTest : public MiniGameSystemManagerTest,
                           public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(MicroGamePhaseTest, OpensAndClosesInItsPhase) {
    const PhaseCase& c = GetParam();
    KnowOnly({c.type});
    UseMicroGame(c.type, c.address);
    (c.front ? GameConfig::SetFrontMicroGameOrder : GameConfig::SetEndMicroGameOrder)({SlotOf(c.type)});
    InitializeOrchestrators();
    // False is also what remains if nothing opens. In the 3D cases it is therefore the expected
    // order, which contains micro:activated, that proves an opening.
    bool activeWhileOpen = false;
    MicroGameSystemManager::MicroGameStarted().Subscribe([&](MicroGameManager* m) {
        // The cast relies on the fake addresses: each micro-game these cases load is a
        // FakeMicroGame. The fake noted the state at its own activation, so later changes do not
        // matter.
        activeWhileOpen = static_cast<FakeMicroGame*>(m)->miniGameActiveAtActivation;
    });

    StartLevel();
    PlayThrough();

    EXPECT_EQ(
        Trace::Only({"mini:before", "mini:after", "MiniGameStarted", "mini:beforeDeactivate",
                     "mini:afterDeactivate", "MiniGameFinished", "micro:activated", "micro:deactivated"}),
        c.order);
    EXPECT_EQ(activeWhileOpen, c.miniGameActiveWhileOpen);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Current(), nullptr);
}

const std::vector<std::string> kBefore{"mini:before", "mini:after", "MiniGameStarted"};
const std::vector<std::string> kAfter{"mini:beforeDeactivate", "mini:afterDeactivate", "MiniGameFinished"};

INSTANTIATE_TEST_SUITE_P(
    Slots, MicroGamePhaseTest,
    ::testing::Values(
        // Inside the activation: the mini-game's object is on, its activation completes afterwards.
        PhaseCase{"Front2D",
                  true,
                  MicroGameTypes::RewardedObjectPopupItemRW,
                  "Micro/2D",
                  true,
                  {"mini:before", "micro:activated", "micro:deactivated", "mini:after", "MiniGameStarted",
                   "mini:beforeDeactivate", "mini:afterDeactivate", "MiniGameFinished"}},
        // Before the activation: the instance waits, inactive, and then activates as not restarted.
        PhaseCase{"Front3D",
                  true,
                  MicroGameTypes::Spinner,
                  "Micro/3D",
                  false,
                  {"micro:activated", "micro:deactivated", "mini:before", "mini:after", "MiniGameStarted",
                   "mini:beforeDeactivate", "mini:afterDeactivate", "MiniGameFinished"}},
        // Before the closing snapshot.
        PhaseCase{"End2D",
                  false,
                  MicroGameTypes::RewardedObjectPopupItemRW,
                  "Micro/2D",
                  true,
                  {"mini:before", "mini:after", "MiniGameStarted", "mini:beforeDeactivate", "micro:activated",
                   "micro:deactivated", "mini:afterDeactivate", "MiniGameFinished"}},
        // After the closing snapshot: the level's result waits for it.
        PhaseCase{"End3D",
                  false,
                  MicroGameTypes::Spinner,
                  "Micro/3D",
                  false,
                  {"mini:before", "mini:after", "MiniGameStarted", "mini:beforeDeactivate",
                   "mini:afterDeactivate", "micro:activated", "micro:deactivated", "MiniGameFinished"}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST_F(MiniGameSystemManagerTest, ASlotWhoseRuleRefusesOrIsUnknownOpensNothing) {
    // The toolset gets an address below but is not made known here, so its slot stays shut for
    // lack of a rule and not for lack of something to load.
    KnowOnly({MicroGameTypes::Spinner});
    UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
    UseMicroGame(MicroGameTypes::Toolset, "Micro/2D");
    // The spinner refuses a restarted level; the toolset has no rule in this orchestrator.
    GameConfig::SetFrontMicroGameOrder({SlotOf(MicroGameTypes::Spinner)});
    GameConfig::SetEndMicroGameOrder({SlotOf(MicroGameTypes::Toolset)});
    InitializeOrchestrators();
    // The second argument marks the level as restarted, which is what the spinner's rule refuses.
    StartLevel("Mini/Fake", true);
    PlayThrough();
    EXPECT_EQ(Trace::Count("micro:activated"), 0u);
    // A refused slot must not leave the orchestrator waiting: the level still runs through to its
    // one result.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MiniGameSystemManagerTest, TheFrontSlotIsTakenAtTheLevelsPositionInThePlayingList) {
    KnowOnly({MicroGameTypes::Spinner});
    UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
    GameConfig::SetFrontMicroGameOrder({0, -1, SlotOf(MicroGameTypes::Spinner)});
    InitializeOrchestrators();
    flow.levelCount = 3;
    // The index wraps around the list of levels: 5 % 3 = 2, and entry 2 of the order holds the
    // spinner. Using 5 itself would point past the three entries.
    flow.record.CurrentLevelIndex = 5;  // position 2
    StartLevel();
    Tick(2);
    EXPECT_TRUE(Trace::Has("micro:activated"));
    // The mini-game has not begun to activate, so the spinner was opened as a 3D front micro-game
    // that holds it back.
    EXPECT_FALSE(Trace::Has("mini:before"));
}

// ---- the finish ----

TEST_F(MiniGameSystemManagerTest, FinishClosesMicroGamesWaitsForThemThenEndsWithTheLevelResult) {
    // Set before the level starts, so that the check near the end can tell the scene's own fog
    // from the one in force during the mini-game.
    engine::RenderSettings::Current().fog = false;
    KnowOnly({MicroGameTypes::ProgressionSystem, MicroGameTypes::Spinner});
    GameConfig::SetProgressionCycle(5);
    UseMicroGame(MicroGameTypes::ProgressionSystem, "Micro/Slow2D");  // stays open, closes slowly
    UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
    GameConfig::SetEndMicroGameOrder({SlotOf(MicroGameTypes::Spinner)});
    InitializeOrchestrators();
    hud.animationLength = 2.0f;
    hud.Provide();
    std::vector<int> scored;
    MiniGameSystemManager::MiniGameScored().Subscribe(
        [&](int amount, const FeedbackTypes&) { scored.push_back(amount); });

    StartLevel();
    Tick(2);
    // No slot names this micro-game, and it does not hold the level back: the mini-game has
    // started although it is open.
    FakeMicroGame* progression = OpenMicro();
    ASSERT_NE(progression, nullptr);
    ASSERT_TRUE(Trace::Has("MiniGameStarted"));
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<MiniGameManager> instance(Current());

    CurrentFake()->FinishMiniGame(true, 0.5f);
    EXPECT_EQ(scored, std::vector<int>{40});
    // The finish asks the open micro-game to close at once, within the call, and asks one time.
    EXPECT_EQ(progression->closingRequests, 1);
    Tick(6 * 60);  // well past the 1.5 s finish delay: the orchestrator still waits for the micro-game
    EXPECT_FALSE(Trace::Has("mini:beforeDeactivate"));

    // This was the last thing waited for, as the delay ran out long ago, so the deactivation
    // begins inside this call without a further frame.
    progression->FinishClosing();
    EXPECT_TRUE(Trace::Has("mini:beforeDeactivate"));
    EXPECT_FALSE(Trace::Has("mini:afterDeactivate"));  // behind the closing snapshot
    // The closing snapshot takes about half a second, some 30 frames, so it is over after 31.
    Tick(31);
    ASSERT_TRUE(Trace::Has("mini:afterDeactivate"));
    // The transition camera is on once the mini-game has been deactivated and while the end
    // micro-game is still to come.
    EXPECT_TRUE(mini->_transitionCamera->gameObject()->activeSelf());
    // The end micro-game needs a moment to load before it can be found open.
    Tick(2);
    FakeMicroGame* end = OpenMicro();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(results.empty());
    // Closing it releases the result within the same call, which is why no Tick stands before the
    // checks.
    end->HandleMicroGameClosing(false);

    ASSERT_EQ(results.size(), 1u);
    const LevelResult& result = results[0];
    EXPECT_EQ(result.Count(), 5u);
    EXPECT_TRUE(result.IsSuccessful);
    EXPECT_FALSE(result.KeepLevelIndex);
    ASSERT_TRUE(result.MiniGame.has_value());
    EXPECT_EQ(result.MiniGame->EndGameScore, 40);
    // These are the mini-game's own feedback kinds, not the image particles with which the end
    // score is announced.
    EXPECT_EQ(result.MiniGame->GainScoreFeedbackTypes, FeedbackTypes{FeedbackType::TextFeedback});
    EXPECT_EQ(result.MiniGame->Gains.BrainPercentage(), 0);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(engine::RenderSettings::Current().fog);  // the scene's fog is back
    // The orchestrator has already let go of the mini-game, but the object itself lives until the
    // end of the frame.
    Tick();
    EXPECT_FALSE(instance);  // destroyed
}

TEST_F(MiniGameSystemManagerTest, WithoutTheBridgeLevelCompleteIsSentTwiceTheSecondWithTheDuration) {
    InitializeOrchestrators();
    // The round without the bridge has to come first, because the bridge created in the second one
    // stays under the boot object.
    for (bool withBridge : {false, true}) {
        SCOPED_TRACE(withBridge ? "with the bridge" : "without the bridge");
        const std::size_t before = EventRecords("GD_LevelComplete").size();
        // PlayThrough stops at once if a result is left over, and an old MiniGameStarted line
        // would make it finish the new mini-game too early. Both are cleared for that reason.
        results.clear();
        Trace::Get().lines.clear();
        if (withBridge)
            engine::GameObject::Create("Bridge", boot->transform())
                ->AddComponent<MGSBridge>()
                ->Initialize(nullptr);
        StartLevel();
        PlayThrough(false);
        auto events = EventRecords("GD_LevelComplete");
        // Drops the events of earlier rounds. If the first round sent 2, the second starts with
        // `before` at 2, finds 3 and keeps 1.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(events.size(), withBridge ? 1u : 2u);
        // The first event comes from the mini-game's finish, before the level's duration is added
        // by the second one.
        EXPECT_FALSE(events[0].params.Contains("m_LevelDuration"));
        if (!withBridge) {
            EXPECT_TRUE(events[1].params.Contains("m_LevelDuration"));
            EXPECT_EQ(*events[1].params.Find("IsSuccess"), sdk::Value(std::string("False")));
        }
    }
}

TEST_F(MiniGameSystemManagerTest, AttributionEventOfALevelIsSentForItsNumberOnly) {
    // The keys are level numbers counted from 1, while the record's index counts from 0. Indexes
    // 0, 1 and 2 are thus levels 1, 2 and 3, and level 2 has no token.
    tikTok.Pairs = {{1, "token-first"}, {3, "token-third"}};
    InitializeOrchestrators();
    std::vector<std::size_t> sent;
    for (int index : {0, 1, 2}) {
        const std::size_t before = sdk::Recorder::Current().Count("attribution", "trackEvent");
        results.clear();
        Trace::Get().lines.clear();
        flow.record.CurrentLevelIndex = index;
        StartLevel();
        PlayThrough();
        // The recorder keeps counting over the rounds, so the difference gives the events of this
        // level alone.
        sent.push_back(sdk::Recorder::Current().Count("attribution", "trackEvent") - before);
    }
    EXPECT_EQ(sent, (std::vector<std::size_t>{1, 0, 1}));
}

// ---- restarts ----

TEST_F(MiniGameSystemManagerTest, ARestartDisposesWithoutAResultUnlessTheMiniGameRestartsItself) {
    struct Case {
        const char* address;
        // True for a mini-game that handles its own restart: the same instance must survive and
        // stay the current one.
        bool instanceKept;
    };
    InitializeOrchestrators();
    // The kept instance comes last: nothing has to clear it away.
    for (const Case& c : {Case{"Mini/Fake", false}, Case{"Mini/OwnRestart", true}}) {
        SCOPED_TRACE(c.address);
        StartLevel(c.address);
        Tick(2);
        engine::Ref<MiniGameManager> before(Current());
        ASSERT_TRUE(before);
        LevelEvents::LevelRestarted().Raise();
        // The destruction is carried out at the end of the frame, so the Ref can be judged only
        // after this Tick.
        Tick();
        EXPECT_EQ(static_cast<bool>(before), c.instanceKept);
        EXPECT_EQ(Current() != nullptr, c.instanceKept);
        EXPECT_TRUE(results.empty());
    }
}

TEST_F(MiniGameSystemManagerTest, ARestartWhileWaitingForAFrontMicroGameDropsTheWait) {
    KnowOnly({MicroGameTypes::Spinner, MicroGameTypes::ProgressionSystem});
    GameConfig::SetProgressionCycle(5);
    UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
    UseMicroGame(MicroGameTypes::ProgressionSystem, "Micro/2D");
    GameConfig::SetFrontMicroGameOrder({SlotOf(MicroGameTypes::Spinner)});
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    FakeMicroGame* spinner = OpenMicro();
    ASSERT_NE(spinner, nullptr);
    ASSERT_FALSE(Trace::Has("mini:before"));

    // Restarted under the spinner; the restarted level has a 2D front micro-game of its own.
    LevelEvents::LevelRestarted().Raise();
    // The order is changed before the new start, so that the restarted level opens the progression
    // and not the spinner again.
    GameConfig::SetFrontMicroGameOrder({SlotOf(MicroGameTypes::ProgressionSystem)});
    StartLevel("Mini/Fake", true);
    Tick(2);
    // The restart does not close the spinner; it stays open next to the new level's own
    // micro-game.
    ASSERT_EQ(micro->OpenMicroGames().size(), 2u);
    EXPECT_EQ(spinner->MiniGame(), nullptr);  // its mini-game is gone

    // The old spinner's finish neither activates the disposed mini-game nor lets the new one go on.
    spinner->HandleMicroGameClosing(false);
    // The one line belongs to the new mini-game, whose 2D micro-game opens inside its activation.
    // A second would mean that the old wait had gone on.
    EXPECT_EQ(Trace::Count("mini:before"), 1u);
    EXPECT_FALSE(Trace::Has("mini:after"));

    // The spinner has closed, so OpenMicro now gives the progression, the micro-game the new level
    // really waits for.
    OpenMicro()->HandleMicroGameClosing(false);
    EXPECT_TRUE(Trace::Has("mini:after"));
    EXPECT_EQ(Trace::Count("MiniGameStarted"), 1u);
    EXPECT_EQ(CurrentFake()->activatedLevelIndex, 3);
}

TEST_F(MiniGameSystemManagerTest, ARestartEndsTheWaitsAtOnceEvenBeforeTheMiniGameIsGone) {
    KnowOnly({MicroGameTypes::Spinner});
    UseMicroGame(MicroGameTypes::Spinner, "Micro/3D");
    GameConfig::SetFrontMicroGameOrder({SlotOf(MicroGameTypes::Spinner)});
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    FakeMicroGame* spinner = OpenMicro();
    ASSERT_NE(spinner, nullptr);

    // The disposed mini-game is destroyed at the end of the frame; the spinner closes before that.
    LevelEvents::LevelRestarted().Raise();
    // No Tick stands between the restart and this call, so the old mini-game still exists. The
    // wait must have been dropped by the restart itself, as a check for a missing mini-game would
    // not help yet.
    spinner->HandleMicroGameClosing(false);
    Tick(2);
    EXPECT_FALSE(Trace::Has("mini:before"));
    EXPECT_EQ(Trace::Count("MiniGameStarted"), 0u);
}

TEST_F(MiniGameSystemManagerTest, ARestartDuringTheClosingSnapshotLeavesTheNextLevelAlone) {
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    // With a delay of 0 and no micro-game open, two frames are enough to reach the closing
    // snapshot.
    CurrentFake()->FinishMiniGame(true, 0);
    Tick(2);
    ASSERT_TRUE(Trace::Has("mini:beforeDeactivate"));
    LevelEvents::LevelRestarted().Raise();
    StartLevel("Mini/Fake", true);
    Tick(60);  // the old snapshot has long completed
    // Neither mini-game may write this line: the old one was disposed of and the new one has not
    // finished.
    EXPECT_FALSE(Trace::Has("mini:afterDeactivate"));
    // A completed snapshot would have left this camera on, over the level that has just started.
    EXPECT_FALSE(mini->_transitionCamera->gameObject()->activeSelf());
    EXPECT_NE(Current(), nullptr);
    EXPECT_TRUE(results.empty());
}

TEST_F(MiniGameSystemManagerTest, AClosingSnapshotLeftOverFromARestartDoesNotCutTheNextOneShort) {
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    CurrentFake()->FinishMiniGame(true, 0);
    Tick(2);
    ASSERT_TRUE(Trace::Has("mini:beforeDeactivate"));
    LevelEvents::LevelRestarted().Raise();
    StartLevel("Mini/Fake", true);
    Tick(2);
    // The next mini-game ends while the first one's snapshot still runs, and takes its own.
    CurrentFake()->FinishMiniGame(true, 0);
    int frames = 0;
    // The trace still holds the line of the first mini-game, so a count of 2 marks the moment at
    // which the second one begins its own snapshot.
    for (; frames < 120 && Trace::Count("mini:beforeDeactivate") < 2; ++frames) Tick();
    ASSERT_EQ(Trace::Count("mini:beforeDeactivate"), 2u);
    // Counts the frames of the second snapshot from its start. The old one is at least the two
    // frames of the Tick above ahead, so if its end were taken for this one's, the loop would stop
    // near 28 instead of 30.
    for (frames = 0; frames < 120 && !Trace::Has("mini:afterDeactivate"); ++frames) Tick();
    // The first mini-game never gets this far, so the single line is the second one's.
    EXPECT_EQ(Trace::Count("mini:afterDeactivate"), 1u);
    EXPECT_GE(frames, 29) << "its snapshot froze no picture: the old snapshot's end let the mini-game go";
}

// ---- micro-games that cannot load ----

struct LoadFailureCase {
    const char* name;
    bool front;
    const char* address;
    const char* error;
};

class MicroGameLoadFailureTest : public MiniGameSystemManagerTest,
                                 public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(MicroGameLoadFailureTest, TheLevelGoesOnAsIfNoneWereNamed) {
    const LoadFailureCase& c = GetParam();
    KnowOnly({MicroGameTypes::Spinner});
    UseMicroGame(MicroGameTypes::Spinner, c.address);
    (c.front ? GameConfig::SetFrontMicroGameOrder
             : GameConfig::SetEndMicroGameOrder)({SlotOf(MicroGameTypes::Spinner)});
    InitializeOrchestrators();
    StartLevel();
    PlayThrough();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
    // The failed load is logged and then counts as an empty slot: the mini-game starts once and
    // the level ends with its result, with no wait left hanging.
    EXPECT_EQ(Trace::Count("MiniGameStarted"), 1u);
    EXPECT_EQ(results.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MicroGameLoadFailureTest,
    ::testing::Values(LoadFailureCase{"FrontWithoutAddress", true, "", "Address of micro game is not valid"},
                      LoadFailureCase{"FrontLoadFails", true, "Micro/Missing",
                                      "Loading asset from reference was not succeded!"},
                      LoadFailureCase{"EndLoadFails", false, "Micro/Missing",
                                      "Loading asset from reference was not succeded!"}),
    [](const ::testing::TestParamInfo<LoadFailureCase>& info) { return std::string(info.param.name); });

TEST_F(MiniGameSystemManagerTest, ATemplateWithoutAMiniGameStartsNothing) {
    InitializeOrchestrators();
    StartLevel("Mini/Empty");
    Tick(2);
    // The template loads, but without a mini-game in it the orchestrator keeps nothing as current.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "holds no mini-game"));
}

// ---- play timer and names ----

TEST_F(MiniGameSystemManagerTest, ThePlayTimerRunsFromTheActivationAndFreezesWhenStopped) {
    InitializeOrchestrators();
    // A second passes before the level starts. It must not be counted, so the reading below is
    // about 1 s and not 2 s.
    Tick(60);
    StartLevel();
    Tick(60);
    // The tolerance of 0.05 s equals three frames and leaves room for those spent on loading.
    EXPECT_NEAR(MiniGameSystemManager::GetGameplayTime(false, false), 1.0f, 0.05f);
    const float frozen = MiniGameSystemManager::GetGameplayTime(true, true);
    Tick(60);
    EXPECT_FLOAT_EQ(MiniGameSystemManager::GetGameplayTime(true, true), frozen);
    // The reset also sets a stopped timer going again: after 30 more frames it shows about 0.5 s,
    // with nothing left of the frozen value.
    MiniGameSystemManager::ResetStartTime();
    Tick(30);
    EXPECT_NEAR(MiniGameSystemManager::GetGameplayTime(false, false), 0.5f, 0.05f);
}

// A 2D front micro-game holds the activation of a game other than the dialogue back: the play timer
// starts when it has closed, not from an earlier start.
TEST_F(MiniGameSystemManagerTest, ThePlayTimerStartsWhenA2DFrontMicroGameHasClosed) {
    KnowOnly({MicroGameTypes::RewardedObjectPopupItemRW});
    UseMicroGame(MicroGameTypes::RewardedObjectPopupItemRW, "Micro/2D");
    GameConfig::SetFrontMicroGameOrder({SlotOf(MicroGameTypes::RewardedObjectPopupItemRW)});
    InitializeOrchestrators();
    StartLevel("Mini/Fake");
    // The popup stays open for a second that must not count. A timer started with the level would
    // show about 1.5 s at the end instead of 0.5 s.
    Tick(60);
    FakeMicroGame* front = OpenMicro();
    ASSERT_NE(front, nullptr);
    front->HandleMicroGameClosing(false);
    Tick(30);
    ASSERT_TRUE(Trace::Has("MiniGameStarted"));
    EXPECT_NEAR(MiniGameSystemManager::GetGameplayTime(false, false), 0.5f, 0.05f);
}

TEST_F(MiniGameSystemManagerTest, TheStartEventsAreFoundByName) {
    MiniGameSystemManager::RegisterNamedEvents();
    MicroGameSystemManager::RegisterNamedEvents();
    // The addresses are compared, so the name must lead to the very event that the manager raises
    // and not to an equal one. The type given to Find has to match the registered event.
    EXPECT_EQ(engine::EventRegistry::Find<engine::Event<MiniGameTypes>>(
                  "MiniGameSystem.Managers.MiniGameSystemManager", "MiniGameStarted"),
              &MiniGameSystemManager::MiniGameStarted());
    EXPECT_EQ(engine::EventRegistry::Find<engine::Event<MicroGameManager*>>(
                  "MiniGameSystem.Managers.MicroGameSystemManager", "MicroGameStarted"),
              &MicroGameSystemManager::MicroGameStarted());
}

TEST_F(MiniGameSystemManagerTest, AMiniGameImposesItsAuthoredSkyboxAndReflectionCubeMap) {
    // A different skybox is in place beforehand, so finding the night sky later proves that the
    // mini-game replaced it.
    engine::RenderSettings::Current().skybox = engine::Material::Named("Day");
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    const engine::RenderSettings& scene = engine::RenderSettings::Current();
    ASSERT_NE(scene.skybox, nullptr);
    // Compares pointers, which works because asking for the same name again gives the same
    // material.
    EXPECT_EQ(scene.skybox, engine::Material::Named("NightSky"));
    ASSERT_NE(scene.customReflection, nullptr);
    EXPECT_EQ(scene.customReflection->name(), "Studio");
    EXPECT_EQ(scene.customReflection, engine::Cubemap::Named("Studio")) << "one cube map per name";
}

TEST_F(MiniGameSystemManagerTest, PauseAndResumeSwitchTheMiniGameAndReimposeItsLighting) {
    InitializeOrchestrators();
    StartLevel();
    Tick(2);
    // A value the mini-game did not author. It stands for a change made to the scene in the
    // meantime, which resuming has to overwrite with the authored 3.
    engine::RenderSettings::Current().fogStartDistance = 99;
    mini->PauseMinigame(true);
    // Pausing turns the object off but keeps the mini-game as the current one, so resuming can
    // turn the same instance on again.
    EXPECT_FALSE(Current()->gameObject()->activeSelf());
    mini->ResumeMinigame(true);
    EXPECT_TRUE(Current()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 3);
}

}  // namespace
}  // namespace game::testing
