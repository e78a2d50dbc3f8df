// The bridge between the patient dialogue and its inner mini-games: leaving the dialogue, handing
// back with success or failure, an inner game that cannot be loaded, and what closing the
// level-complete popup does.
#include "core/flow/mgs_bridge.h"

#include <gtest/gtest.h>

#include "core/contracts/play.h"
#include "tests/core/flow/flow_test_support.h"

namespace game::testing {
namespace {

// The level flow's part of an inner game: a failing load hands back as the level flow does.
class InnerGameFlow : public FakeLevelFlow {
  public:
    // When set, the hand-back happens inside the load call itself, so the bridge hears of the
    // failure before its own call to the flow has returned.
    bool loadFails = false;
    void LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) override {
        // The base fake is what writes "LoadLevelForCallableMGS:Tinder:4" into `calls`, so it runs
        // first and a failed load is recorded as well.
        FakeLevelFlow::LoadLevelForCallableMGS(type, levelIndex, restarted);
        if (loadFails) {
            // No inner game exists yet at this point, so the manager handed back is null and the
            // bridge has nothing to dispose of.
            MGSBridge::Instance()->ReturnToMainWorld(nullptr, false, true);
            return;
        }
        // The record must hold the inner template before the event goes out; until here it still
        // holds the dialogue that StartDialogue put in it.
        record.MinigameTemplate = LoadTemplate("Mini/Fake");
        LevelEvents::LevelDataLoaded_CallableMGS().Raise(restarted);
    }
};

class MGSBridgeTest : public OrchestrationTest {
  protected:
    void SetUp() override {
        OrchestrationTest::SetUp();
        InitializeOrchestrators();
        bridge = engine::GameObject::Create("Bridge", boot->transform())->AddComponent<MGSBridge>();
        bridge->Initialize(nullptr);
        // The level record is taken over before publishing, so the replacement flow describes the
        // same level as the one the base set up.
        innerFlow.record = flow.record;
        innerFlow.Publish();
        // Both subscriptions are made before the dialogue starts. Keeping a list rather than the
        // last value lets a test check the outcome and that it came exactly once.
        bridge->OnReturnMainScene.Subscribe([this](bool success) { returned.push_back(success); });
        LevelEvents::LevelSessionCompleted().Subscribe(
            [this](const LevelResult& r) { completions.push_back(r); });
        StartDialogue();
    }
    void StartDialogue() {
        innerFlow.record.MinigameTemplate = LoadTemplate("Mini/Dialog");
        LevelEvents::LevelDataLoaded().Raise(false);
        Tick();
        // Becomes null when the running mini-game is not the fake dialogue, which the first test
        // asserts on.
        dialog = dynamic_cast<FakeDialog*>(Current());
    }
    // Through the dialogue's option, into the inner game.
    void EnterInnerGame() {
        // LoadLevel only starts the departure. The flow is asked for level 4 during the ticks that
        // follow, so a failing load also hands back within them.
        bridge->LoadLevel(MiniGameTypes::Tinder, 4, false);
        Tick(31);  // the leaving snapshot
    }

    MGSBridge* bridge = nullptr;
    InnerGameFlow innerFlow;
    // A plain pointer that does not turn null when the dialogue is destroyed, so it must not be
    // followed after that.
    FakeDialog* dialog = nullptr;
    std::vector<bool> returned;
    std::vector<LevelResult> completions;
};

TEST_F(MGSBridgeTest, TheOrchestratorRecordsTheDialogueAndTheSnapshotCameraIsFound) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(bridge->DialogMinigameManager(), dialog);
    EXPECT_EQ(bridge->_snapCamera.get(), mini->_snapshotCamera.get());
    EXPECT_TRUE(contracts::IsPatientDialogueUnfinished());
    // The contract reads the flag at the moment of the call: its answer changes with no event and
    // no frame in between.
    dialog->finished = true;
    EXPECT_FALSE(contracts::IsPatientDialogueUnfinished());
}

TEST_F(MGSBridgeTest, AnOptionReportsTheChoiceHidesTheWorldAndLoadsTheInnerLevelAfterTheSnapshot) {
    bridge->LoadLevel(MiniGameTypes::Tinder, 4, false);
    const auto choice = EventRecords("UI_Button_Minigame_Choice");
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(*choice[0].params.Find("Inner_Minigame_Type"), sdk::Value(std::string("Tinder")));
    EXPECT_EQ(*choice[0].params.Find("Inner_Minigame_Level"), sdk::Value(std::string("4")));
    // The stage is not among the arguments of LoadLevel (Tinder, 4, false); the bridge has to take
    // it from the level being played.
    EXPECT_EQ(*choice[0].params.Find("Stage_Index"), sdk::Value(std::string("2")));
    // The choice is reported at once, while the dialogue is still enabled; hiding waits for the
    // snapshot.
    EXPECT_FALSE(Trace::Has("dialog:disable"));
    Tick(31);
    EXPECT_TRUE(Trace::Has("dialog:disable"));
    EXPECT_EQ(innerFlow.calls.front(), "LoadLevelForCallableMGS:Tinder:4");
    EXPECT_NE(CurrentFake(), nullptr);  // the inner game runs
    EXPECT_TRUE(Trace::Has("mini:after"));
}

TEST_F(MGSBridgeTest, TheInnerGameHandsBackWithItsOutcomeAndTheLevelCompletesWithTwoValues) {
    // Both rounds use the same bridge and dialogue, so the second also shows that a hand-back
    // leaves the bridge ready to enter another inner game.
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        returned.clear();
        completions.clear();
        EnterInnerGame();
        // The Ref turns empty once its object is destroyed, which is how the disposal is checked
        // below.
        engine::Ref<MiniGameManager> inner(Current());
        ASSERT_TRUE(inner);
        bridge->ReturnToMainWorld(inner.get(), success, true);
        EXPECT_TRUE(returned.empty());  // behind the returning snapshot
        Tick(31);
        Tick();
        EXPECT_FALSE(inner);
        EXPECT_EQ(Current(), dialog);
        EXPECT_EQ(returned, std::vector<bool>{success});
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_EQ(completions[0].Count(), 2u);
        // The level completes as successful in the failure round too. The inner outcome travels
        // only through OnReturnMainScene, while the completion carries two values and keeps the
        // level index.
        EXPECT_TRUE(completions[0].IsSuccessful);
        EXPECT_TRUE(completions[0].KeepLevelIndex);
        EXPECT_EQ(innerFlow.calls.back(), "SetPrivateSessionData");
        EXPECT_TRUE(Trace::Has("dialog:enable"));
    }
    // One end event for each round gives 2. The count stands outside the loop because the recorded
    // events are not cleared between rounds.
    EXPECT_EQ(Events("GD_Minigame_End"), 2u);
    EXPECT_TRUE(results.empty());  // an inner game never goes through the closing phases
}

TEST_F(MGSBridgeTest, ASecondHandBackBehindTheSnapshotIsIgnored) {
    EnterInnerGame();
    engine::Ref<MiniGameManager> inner(Current());
    bridge->ReturnToMainWorld(inner.get(), true, true);
    Tick(10);
    // Ten frames in, the first hand-back is still hidden by its snapshot. The second carries the
    // opposite outcome, so if it replaced the first the list would read {false}, and if both
    // counted {true, false}.
    bridge->ReturnToMainWorld(inner.get(), false, true);
    Tick(40);
    EXPECT_EQ(Current(), dialog);
    EXPECT_TRUE(engine::Ref<FakeDialog>(dialog)) << "the dialogue is not disposed";
    EXPECT_EQ(returned, std::vector<bool>{true});
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(Events("GD_Minigame_End"), 1u);
    // Once back, the dialogue itself is no inner game to hand back.
    bridge->ReturnToMainWorld(dialog, true, true);
    Tick(40);
    EXPECT_EQ(Current(), dialog);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(MGSBridgeTest, TheOperationsForMainWorldsAndInnerGamesReachTheFlowAndThePlayerData) {
    EnterInnerGame();
    bridge->RestartLevel(Current(), 4);
    // RestartLevel gets the running game and level 4 but no type; the bridge supplies Tinder, the
    // type the inner game was entered with.
    EXPECT_EQ(innerFlow.calls.back(), "RestartLevelForCallableMGS:Tinder:4");
    GameDataManager::SetScore(10);
    bridge->MiniGameRelatedScore(5);
    bridge->NonMiniGameRelatedScore(7);
    // Both kinds of score are added to the same total: 10 + 5 + 7 = 22.
    EXPECT_EQ(GameDataManager::Score(), 22);
    auto* other = engine::GameObject::Create("OtherBridge")->AddComponent<MGSBridge>();
    // The bridge initialised last becomes the instance, even while an earlier one still exists.
    other->Manipulator_Initialize();
    EXPECT_EQ(MGSBridge::Instance(), other);
}

TEST_F(MGSBridgeTest, AnInnerGameThatCannotBeLoadedHandsBackAsAFailure) {
    innerFlow.loadFails = true;
    EnterInnerGame();
    // EnterInnerGame already covers the leaving snapshot, in which the load fails; these frames
    // cover the returning one.
    Tick(31);
    EXPECT_EQ(returned, std::vector<bool>{false});
    EXPECT_EQ(Current(), dialog);  // nothing was disposed
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].Count(), 2u);
    const auto end = EventRecords("GD_Minigame_End");
    ASSERT_EQ(end.size(), 1u);
    // The end event names the type that was asked for, although no inner game ever ran.
    EXPECT_EQ(*end[0].params.Find("Inner_Minigame_Type"), sdk::Value(std::string("Tinder")));
}

TEST_F(MGSBridgeTest, WithoutALevelFlowTheOptionHandsBackAsAFailure) {
    // Takes away the flow that SetUp published. Here loadFails is not set, so the failure has to
    // come from the bridge itself.
    LevelEvents::RegisterFlow(nullptr, nullptr);
    EnterInnerGame();
    Tick(31);
    EXPECT_EQ(returned, std::vector<bool>{false});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no level flow"));
}

TEST_F(MGSBridgeTest, ClosingTheLevelPopupLoadsTheNextLevelOnlyOnceTheDialogueHasFinished) {
    bridge->OnLevelEndPopupClosed();
    // An unfinished dialogue makes closing the popup a no-op, since the patient still has
    // something to say.
    EXPECT_TRUE(innerFlow.calls.empty());
    dialog->finished = true;
    bridge->OnLevelEndPopupClosed();
    EXPECT_EQ(innerFlow.calls, std::vector<std::string>{"LoadNextLevel"});
    Tick();
    EXPECT_EQ(bridge->DialogMinigameManager(), nullptr);  // destroyed with its level
    // With no dialogue left, nothing counts as unfinished, so the popup loads the next level
    // again. The bridge must cope with a null dialogue here.
    bridge->OnLevelEndPopupClosed();
    EXPECT_EQ(innerFlow.calls, (std::vector<std::string>{"LoadNextLevel", "LoadNextLevel"}));
}

// The boot object initialises the bridge before the orchestrator has been given its templates.
class MGSBridgeBootOrderTest : public OrchestrationTest {};

TEST_F(MGSBridgeBootOrderTest, TheSnapshotCameraIsFoundBeforeTheOrchestratorIsInitialised) {
    auto* bridge = engine::GameObject::Create("Bridge", boot->transform())->AddComponent<MGSBridge>();
    bridge->Initialize(nullptr);
    // The reverse of the order in MGSBridgeTest. The bridge may not give up on the camera, or log
    // an error, when it is initialised first.
    InitializeOrchestrators();
    EXPECT_EQ(bridge->_snapCamera.get(), mini->_snapshotCamera.get());
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "no snapshot camera"));
}

}  // namespace
}  // namespace game::testing
