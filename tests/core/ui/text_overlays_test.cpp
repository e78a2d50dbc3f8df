/*
 * Checks two text overlays, the toast and the mini-game description, under a real UI manager and
 * with animators run by a small controller. A test calls an overlay or raises a signal of the fake
 * flow, the overlay sets its text and fires the Show trigger, and the event at the end of Showing
 * marks a description as played. The overlays are wired before the manager is initialized, and the
 * description setting is chosen before that too, since it decides what opens at start-up. A Tick
 * then lets the animators take the trigger.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/data/game_config.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/mini_game_description_overlay_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/gameobject.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tests/core/ui/ui_test_support.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using testing::FakeFlow;

// Hidden --Show--> Showing (1 s, "Closed" at its end); Show again restarts it.
const char* kShowController = R"({
  "name": "Toast",
  "parameters": [{"name": "Show", "type": "Trigger"}],
  "defaultState": "Hidden",
  "states": [
    {"name": "Hidden", "length": 0},
    {"name": "Showing", "length": 1, "events": [{"time": 1, "function": "OnAnimEvent", "string": "Closed"}]}
  ],
  "transitions": [
    {"from": "Any", "to": "Showing", "conditions": [{"parameter": "Show"}]},
    {"from": "Showing", "to": "Hidden", "exitTime": 1}
  ]
})";

// A manager whose overlays are the toast and the description, each in a wrapper of its own (their
// ISaltScripts switch the wrapper, which must not be the shared overlays parent).
class TextOverlayTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        testing::InstallFakeFlow();
        std::string error;
        controller =
            engine::AnimatorController::FromJson(nlohmann::json::parse(kShowController), "show.json", &error);
        auto* root = engine::GameObject::Create("UI");
        manager = root->AddComponent<UIManager>();
        // Needed before the overlays are made, because Overlay() puts their wrappers under it.
        manager->OverlaysParent = engine::GameObject::Create("Overlays", root->transform());
        manager->PanelsParent = engine::GameObject::Create("Panels", root->transform());
        engine::GameObject::Create("GamePanel", manager->PanelsParent->transform(), false)
            ->AddComponent<testing::TestPanel>();

        toast = Overlay<FeedbackUI>("Feedback");
        toast->OverlayType = OverlayTypes::FeedBackOverlay;
        toast->text = toast->mainGameObject->AddComponent<engine::Text>();
        toast->animator = toast->mainGameObject->AddComponent<engine::Animator>();
        toast->animator->SetController(controller);

        description = Overlay<MiniGameDescriptionOverlayUI>("Description");
        description->OverlayType = OverlayTypes::MiniGameDescriptionOverlayUI;
        engine::GameObject* main = description->mainGameObject.get();
        description->descriptionText = main->AddComponent<engine::Text>();
        description->animator = main->AddComponent<engine::Animator>();
        description->animator->SetController(controller);
        // Sits on the same object as the animator whose end event it has to receive.
        description->animEventTriggerDetector = main->AddComponent<AnimEventTriggerDetector>();
        background = main->AddComponent<engine::Image>();
        description->graphicsToHideDuringMicroGames = {
            engine::Ref<engine::Graphic>(background),
            engine::Ref<engine::Graphic>(description->descriptionText.get())};
    }

    // Builds three nested objects and returns the component on the middle one:
    // Overlay<FeedbackUI>("Feedback") gives FeedbackWrapper, then Feedback, then Main. T must have
    // a mainGameObject field, which is set to the innermost object.
    template <class T>
    T* Overlay(const char* name) {
        auto* wrapper =
            engine::GameObject::Create(std::string(name) + "Wrapper", manager->OverlaysParent->transform());
        auto* go = engine::GameObject::Create(name, wrapper->transform());
        auto* overlay = go->AddComponent<T>();
        overlay->mainGameObject = engine::GameObject::Create("Main", go->transform());
        return overlay;
    }
    // Being open is not enough: with descriptions on, the overlay is open from start-up while its
    // animator still waits in Hidden. All three conditions together mean that the player sees the
    // text.
    bool DescriptionShown() const {
        return description->IsOpen() && description->mainGameObject->activeInHierarchy() &&
               description->animator->IsInState("Showing");
    }

    std::shared_ptr<const engine::AnimatorController> controller;
    UIManager* manager = nullptr;
    FeedbackUI* toast = nullptr;
    MiniGameDescriptionOverlayUI* description = nullptr;
    engine::Image* background = nullptr;
};

// ---- toast ----

TEST_F(TextOverlayTest, TheToastOpensAtItsFirstUseAndStaysOpen) {
    manager->Initialize();
    EXPECT_FALSE(toast->mainGameObject->activeInHierarchy()) << "it starts hidden";

    // Nothing has opened the toast so far, so the request for a text has to open it as well.
    manager->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay)->ShowFeedBackText("No video available!");
    Tick();

    EXPECT_TRUE(toast->IsOpen());
    EXPECT_TRUE(toast->mainGameObject->activeInHierarchy());
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));
    EXPECT_EQ(toast->text->text(), "No video available!");
    EXPECT_TRUE(toast->animator->IsInState("Showing"));
}

TEST_F(TextOverlayTest, ASecondToastRestartsTheShowWithItsText) {
    manager->Initialize();
    toast->ShowFeedBackText("first");
    Tick(30);
    // After 30 of the show's 60 ticks this is about 0.5. A show that simply went on would be
    // further along at the next check, while a restarted one is near 0.
    const float halfway = toast->animator->normalizedTime();
    toast->ShowFeedBackText("second");
    Tick();

    EXPECT_EQ(toast->text->text(), "second");
    EXPECT_TRUE(toast->animator->IsInState("Showing"));
    EXPECT_LT(toast->animator->normalizedTime(), halfway) << "the show starts again";
}

TEST_F(TextOverlayTest, AToastAskedForDuringAnUnfinishedDialogueNeverShows) {
    manager->Initialize();
    FakeFlow::Get().StartDialogue();
    toast->ShowFeedBackText("first");
    FakeFlow::Get().FinishDialogue();
    toast->ShowFeedBackText("second");
    Tick();

    EXPECT_FALSE(toast->IsOpen());
    EXPECT_FALSE(toast->mainGameObject->activeInHierarchy());
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay))
        << "recorded, so never asked to open again";
}

// ---- description ----

TEST_F(TextOverlayTest, DescriptionsOffShowNothingForAnyLevel) {
    // Set before Initialize, which reads it to decide whether the description opens at start-up.
    GameConfig::SetDescriptionStatus(false);
    manager->Initialize();
    FakeFlow::Get().description = "Find the hidden fears";
    FakeFlow::Raise(testing::FakeSignal::MiniGameStarted);
    // The static call is tried as well as the signal, since neither way may open the overlay while
    // descriptions are off.
    MiniGameDescriptionOverlayUI::ShowDescription("Find the hidden fears");
    Tick();

    EXPECT_FALSE(description->IsOpen());
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));
}

TEST_F(TextOverlayTest, WithDescriptionsOnEachStartedLevelShowsItsDescription) {
    GameConfig::SetDescriptionStatus(true);
    manager->Initialize();
    EXPECT_TRUE(description->IsOpen()) << "opened at start-up";
    // Open but idle: the overlay waits for a level before it plays anything.
    EXPECT_FALSE(description->animator->IsInState("Showing"));

    // The text must be in place before the signal is raised, because it is read while the signal
    // is handled.
    FakeFlow::Get().description = "Find the hidden fears";
    FakeFlow::Raise(testing::FakeSignal::MiniGameStarted);
    Tick();
    EXPECT_TRUE(DescriptionShown());
    EXPECT_EQ(description->descriptionText->text(), "Find the hidden fears");
}

TEST_F(TextOverlayTest, ALevelWithAnEmptyDescriptionShowsNothing) {
    GameConfig::SetDescriptionStatus(true);
    manager->Initialize();
    FakeFlow::Get().description = "";
    FakeFlow::Raise(testing::FakeSignal::MiniGameStarted);
    Tick();
    // The overlay is open in any case with descriptions on, so only the animator's state tells
    // whether something was shown.
    EXPECT_FALSE(description->animator->IsInState("Showing"));
}

TEST_F(TextOverlayTest, AMicroGameHidesTheDescriptionsGraphicsUntilItFinishes) {
    GameConfig::SetDescriptionStatus(true);
    manager->Initialize();
    FakeFlow::Raise(testing::FakeSignal::MicroGameStarted);
    // There is no Tick between the signal and the checks: the graphics have to switch while the
    // signal is being raised.
    EXPECT_FALSE(background->enabled());
    EXPECT_FALSE(description->descriptionText->enabled());
    FakeFlow::Raise(testing::FakeSignal::MicroGameFinished);
    EXPECT_TRUE(background->enabled());
    EXPECT_TRUE(description->descriptionText->enabled());
}

// The orchestrator closes the overlay while it pauses a mini-game and reopens it on resume.
void PauseAndResume(UIManager& manager) {
    manager.CloseOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    manager.OpenOverlay(OverlayTypes::MiniGameDescriptionOverlayUI);
    // Comes after the reopening, since a description can only play on an overlay that is shown
    // again.
    MiniGameDescriptionOverlayUI::RestartDescription();
}

TEST_F(TextOverlayTest, ResumingReplaysADescriptionOnlyUntilItHasPlayedToItsEnd) {
    GameConfig::SetDescriptionStatus(true);
    manager->Initialize();
    FakeFlow::Get().description = "Swipe the sane ones right";
    FakeFlow::Raise(testing::FakeSignal::MiniGameStarted);
    // 20 of the show's 60 ticks, so its end event has not fired and the description still counts
    // as unfinished.
    Tick(20);

    PauseAndResume(*manager);
    Tick();
    EXPECT_TRUE(DescriptionShown()) << "interrupted early: shown again";

    // Together with the tick above this makes 71 ticks since the replay began, past the 60 that it
    // needs to reach its end event.
    Tick(70);
    EXPECT_TRUE(MiniGameDescriptionOverlayUI::IsFinished());
    // The second round shows that a pause and resume leaves the finished state as it was. If
    // resuming cleared it, the description would play again here.
    for (int pause = 0; pause < 2; ++pause) {
        PauseAndResume(*manager);
        Tick();
        EXPECT_FALSE(description->animator->IsInState("Showing")) << "pause " << pause;
    }
}

}  // namespace
}  // namespace game
