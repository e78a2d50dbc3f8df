/*
 * Checks how UIManager registers screens found under its four parent objects, opens and closes
 * them by type, and keeps static records of the active panel, popup and overlays. The screens are
 * recording doubles that write each hook into a shared journal, so a test can compare the order of
 * calls across screens. A fake level flow can report an unfinished dialogue, which stops screens
 * from opening while the panel, popup and overlay records still change. Many tests therefore check
 * a screen's IsOpen and the manager's record separately, since the two may disagree.
 */
#include "core/ui/ui_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/ui/rect_transform.h"
#include "tests/core/ui/ui_test_support.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using testing::FakeFlow;
using testing::Journal;
using Lines = std::vector<std::string>;

// A manager with two panels, two popups, two overlays and two transitions, each family under its
// own parent, every screen journalling its hooks.
class UIManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    // Parents, screens and their types must all be in place before the manager's Initialize, which
    // walks the parents and registers what it finds. SetUp leaves that call to the test, so a test
    // can still add a screen first.
    void SetUp() override {
        testing::InstallFakeFlow();
        root = engine::GameObject::Create("UI");
        manager = root->AddComponent<UIManager>();
        manager->PanelsParent = Child("Panels", root);
        manager->PopupParent = Child("Popups", root);
        manager->OverlaysParent = Child("Overlays", root);
        manager->TransitionParent = Child("Transitions", root);
        // No type is assigned to this panel or to the primary transition below. The tests rely on
        // their defaults being GamePanel and PrimarySetParticles.
        gamePanel = Screen<testing::TestPanel>("GamePanel", manager->PanelsParent.get());
        levelComplete = Screen<testing::TestPopup>("LevelComplete", manager->PopupParent.get());
        levelComplete->PopupType = PopupTypes::LevelCompletePopup;
        claim = Screen<testing::TestPopup>("ClaimX3", manager->PopupParent.get());
        claim->PopupType = PopupTypes::ClaimX3Popup;
        feedback = Screen<testing::TestOverlay>("Feedback", manager->OverlaysParent.get());
        feedback->OverlayType = OverlayTypes::FeedBackOverlay;
        tutorial = Screen<testing::TestOverlay>("Tutorial", manager->OverlaysParent.get());
        tutorial->OverlayType = OverlayTypes::TutorialHandOverlayUI;
        primary = Screen<testing::TestTransition>("Primary", manager->TransitionParent.get());
        secondary = Screen<testing::TestTransition>("Secondary", manager->TransitionParent.get());
        secondary->TransitionType = TransitionParticleTypes::SecondarySetParticles;
        // The pool that kRandomTransition draws from. Both types have a registered screen, so each
        // draw can be shown.
        manager->defaultTransitions = {TransitionParticleTypes::PrimarySetParticles,
                                       TransitionParticleTypes::SecondarySetParticles};
    }

    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    }
    template <class T>
    T* Screen(const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform(), false)->AddComponent<T>();
    }
    // Start-up journals seven Initialize lines and the opening of the start panel. Clearing them
    // lets a test compare the journal with just the hooks its own steps cause.
    void Initialize() {
        manager->Initialize();
        Journal::Lines().clear();
    }

    engine::GameObject* root = nullptr;
    UIManager* manager = nullptr;
    testing::TestPanel* gamePanel = nullptr;
    testing::TestPopup* levelComplete = nullptr;
    testing::TestPopup* claim = nullptr;
    testing::TestOverlay* feedback = nullptr;
    testing::TestOverlay* tutorial = nullptr;
    testing::TestTransition* primary = nullptr;
    testing::TestTransition* secondary = nullptr;
};

TEST_F(UIManagerTest, InitializeInitialisesEachFamilyInHierarchyOrderThenOpensTheStartPanel) {
    // Calls the manager directly, not the fixture's helper, because the helper would clear the
    // very lines compared here.
    manager->Initialize();

    EXPECT_EQ(Journal::Lines(),
              (Lines{"GamePanel:Initialize", "LevelComplete:Initialize", "ClaimX3:Initialize",
                     "Feedback:Initialize", "Tutorial:Initialize", "Primary:Initialize",
                     "Secondary:Initialize", "GamePanel:BeforeOpen", "GamePanel:AfterOpen"}));
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());
    EXPECT_TRUE(UIManager::ActiveOverlayTypes().empty());
    EXPECT_EQ(manager->GetOverlayUI<testing::TestOverlay>(OverlayTypes::TutorialHandOverlayUI), tutorial);
    EXPECT_EQ(manager->Transitions().size(), 2u);
}

TEST_F(UIManagerTest, ASecondScreenOfATakenTypeIsLoggedAndStartUpGoesOn) {
    // Created last under the popup parent, so ClaimX3 is met first and keeps the type. The later
    // screen is refused and stays uninitialized.
    auto* twin = Screen<testing::TestPopup>("Twin", manager->PopupParent.get());
    twin->PopupType = PopupTypes::ClaimX3Popup;

    manager->Initialize();

    EXPECT_TRUE(log().Contains(engine::LogType::Error, "'Twin' is a second popup of the type"));
    EXPECT_FALSE(twin->IsInitialized());
    EXPECT_TRUE(gamePanel->IsOpen()) << "registration problems do not stop the start panel";
    // Shows that the type still leads to the first popup after the refused registration.
    manager->ChangeToPopup(PopupTypes::ClaimX3Popup);
    EXPECT_TRUE(claim->IsOpen());
}

TEST_F(UIManagerTest, ChangingToTheActivePanelClosesAndReopensIt) {
    Initialize();
    int completions = 0;
    // Asking for the panel that is already active is not a no-op: it runs the full close and then
    // the full open, and the completion fires once for the pair, not once for each half.
    manager->ChangePanel(PanelTypes::GamePanel, [&] { ++completions; });

    EXPECT_EQ(Journal::Lines(), (Lines{"GamePanel:BeforeClose", "GamePanel:AfterClose",
                                       "GamePanel:BeforeOpen", "GamePanel:AfterOpen"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(UIManagerTest, ChangingPanelsDuringAnUnfinishedDialogueRecordsThePanelButLeavesItClosed) {
    Initialize();
    // From here the fake reports an unfinished dialogue. The close half of the change still goes
    // through, but the reopening is held back, so ActivePanelType names a panel that is not open.
    FakeFlow::Get().StartDialogue();
    manager->ChangePanel(PanelTypes::GamePanel);

    EXPECT_FALSE(gamePanel->IsOpen());
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
}

TEST_F(UIManagerTest, ChangeToPopupClosesTheActivePopupAndRecordsTheNewOne) {
    Initialize();
    // The second argument is data for the popup being opened. The recording hooks receive such
    // data as std::any and ignore it, so this only exercises the call.
    manager->ChangeToPopup(PopupTypes::LevelCompletePopup, std::string("level 3"));
    manager->ChangeToPopup(PopupTypes::ClaimX3Popup);

    EXPECT_FALSE(levelComplete->IsOpen());
    EXPECT_TRUE(claim->IsOpen());
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::ClaimX3Popup);

    int completions = 0;
    manager->CloseCurrentPopup([&] { ++completions; });
    EXPECT_FALSE(claim->IsOpen());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());

    // The previous close emptied the record, so there is nothing to wait for and the count goes
    // from 1 to 2 immediately.
    manager->CloseCurrentPopup([&] { ++completions; });
    EXPECT_EQ(completions, 2) << "without an active popup the completion runs at once";
}

TEST_F(UIManagerTest, APopupHeldBackByTheDialogueStaysRecordedAndItsCloseCallsNoCompletion) {
    Initialize();
    FakeFlow::Get().StartDialogue();
    manager->ChangeToPopup(PopupTypes::LevelCompletePopup);

    EXPECT_FALSE(levelComplete->IsOpen());
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);

    int completions = 0;
    // Contrast with closing when no popup is recorded: here a record exists, so the manager passes
    // the close on to a popup that never opened, and the completion is dropped. Callers cannot
    // count on the completion after a popup was held back.
    manager->CloseCurrentPopup([&] { ++completions; });
    EXPECT_FALSE(UIManager::ActivePopupType().has_value()) << "the record is cleared";
    EXPECT_EQ(completions, 0) << "the popup never opened, so its close does not complete";
}

TEST_F(UIManagerTest, ClosePopupActsOnlyOnTheActiveType) {
    Initialize();
    int completions = 0;
    // Unlike CloseCurrentPopup, closing by type with nothing active does not run the completion.
    manager->ClosePopup(PopupTypes::ClaimX3Popup, [&] { ++completions; });
    EXPECT_EQ(completions, 0) << "nothing is active: the completion is not called";

    manager->ChangeToPopup(PopupTypes::LevelCompletePopup);
    // Another popup is active, so the request is refused with an error. Neither the open popup nor
    // the record changes, and the completion stays uncalled.
    manager->ClosePopup(PopupTypes::ClaimX3Popup, [&] { ++completions; });
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "THERE IS A POPUP PROBLEM HERE, PLEASE LET ORVAN PELTZ KNOW!!!"));
    EXPECT_TRUE(levelComplete->IsOpen());
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);

    manager->ClosePopup(PopupTypes::LevelCompletePopup, [&] { ++completions; });
    EXPECT_FALSE(levelComplete->IsOpen());
    // Still 1 after three calls, which proves that neither of the two refused closes ran its
    // completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(UIManagerTest, OverlaysAreRecordedInOpeningOrderAndOpenOnce) {
    Initialize();
    int completions = 0;
    manager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI, [&] { ++completions; });
    manager->OpenOverlay(OverlayTypes::FeedBackOverlay, [&] { ++completions; });
    // A repeated open of a recorded overlay runs its completion but neither reopens the screen nor
    // moves it in the record: Tutorial stays ahead of Feedback, and the journal holds one pair of
    // hooks for each.
    manager->OpenOverlay(OverlayTypes::TutorialHandOverlayUI, [&] { ++completions; });

    EXPECT_EQ(completions, 3) << "the completion runs also when the overlay is already recorded";
    EXPECT_EQ(UIManager::ActiveOverlayTypes(), (std::vector<OverlayTypes>{OverlayTypes::TutorialHandOverlayUI,
                                                                          OverlayTypes::FeedBackOverlay}));
    EXPECT_EQ(Journal::Lines(), (Lines{"Tutorial:BeforeOpen", "Tutorial:AfterOpen", "Feedback:BeforeOpen",
                                       "Feedback:AfterOpen"}));

    // Changing the returned vector must not touch the manager's own list, so an overlay can only
    // be dropped from the record through the manager.
    auto copy = UIManager::ActiveOverlayTypes();
    copy.clear();
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay)) << "the accessor hands out a copy";

    manager->CloseOverlay(OverlayTypes::TutorialHandOverlayUI, [&] { ++completions; });
    // The overlay is no longer recorded, yet the completion runs again, which takes the count from
    // 3 to 5 over the two closes.
    manager->CloseOverlay(OverlayTypes::TutorialHandOverlayUI, [&] { ++completions; });
    EXPECT_EQ(completions, 5);
    EXPECT_FALSE(tutorial->IsOpen());
    EXPECT_EQ(UIManager::ActiveOverlayTypes(), (std::vector<OverlayTypes>{OverlayTypes::FeedBackOverlay}));
}

TEST_F(UIManagerTest, AnOverlayHeldBackByTheDialogueCountsAsOpenUntilClosedThroughTheManager) {
    Initialize();
    FakeFlow::Get().StartDialogue();
    // The overlay is recorded even though the dialogue keeps it closed, so IsOverlayOpen reports
    // the record and not what is on screen.
    manager->OpenOverlay(OverlayTypes::FeedBackOverlay);
    EXPECT_FALSE(feedback->IsOpen());
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));

    FakeFlow::Get().FinishDialogue();
    // The dialogue is over, but the stale record makes the manager treat the overlay as already
    // open. It has to be closed through the manager before it can be opened again.
    manager->OpenOverlay(OverlayTypes::FeedBackOverlay);
    EXPECT_FALSE(feedback->IsOpen()) << "the recorded overlay is not asked to open again";

    manager->CloseOverlay(OverlayTypes::FeedBackOverlay);
    EXPECT_FALSE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));
    // The journal was emptied after start-up, so an empty journal covers the held-back open, the
    // skipped second open and the close together.
    EXPECT_TRUE(Journal::Lines().empty()) << "closing the never-opened overlay runs no hook";
}

TEST_F(UIManagerTest, ARandomTransitionIsOneOfTheDefaultsEachAboutEquallyOften) {
    Initialize();
    std::map<std::string, int> shown;
    for (int i = 0; i < 400; ++i) {
        manager->ShowTransition(kRandomTransition);
        for (testing::TestTransition* t : {primary, secondary}) {
            // The shown transition is closed before the next draw, so each pass starts with both
            // closed and an open one can only come from the current call.
            if (!t->IsOpen()) continue;
            ++shown[t->gameObject()->name()];
            t->Close();
        }
    }
    // The sum alone would miss a call that opened none if another opened both. The bounds below
    // check the split between the two.
    EXPECT_EQ(shown["Primary"] + shown["Secondary"], 400) << "exactly one transition per call";
    // An even draw gives about 200 each with a standard deviation of 10 (the square root of 400 *
    // 0.5 * 0.5), so a limit of 150 lies five deviations away and a fair draw practically never
    // fails it.
    EXPECT_GT(shown["Primary"], 150);
    EXPECT_GT(shown["Secondary"], 150);
}

TEST_F(UIManagerTest, TransitionsAreHeldBackByAnUnfinishedDialogue) {
    Initialize();
    FakeFlow::Get().StartDialogue();
    // Transitions leave no record to compare, so the closed screen is the whole result.
    manager->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    EXPECT_FALSE(primary->IsOpen());
}

TEST_F(UIManagerTest, UnregisteredTypesAreLoggedAndChangeNothing) {
    Initialize();
    // An active popup is needed to show that the manager looks up the requested type before it
    // closes the current one. In the opposite order a failed change would leave no popup at all.
    manager->ChangeToPopup(PopupTypes::LevelCompletePopup);
    int completions = 0;

    manager->ChangeToPopup(PopupTypes::NoConnectionPopup, {}, [&] { ++completions; });
    // AlphaTransition is a valid enum value, but the fixture registers no screen for it.
    manager->ShowTransition(TransitionParticleTypes::AlphaTransition);

    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no popup is registered for the type"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no transition is registered for the type"));
    EXPECT_TRUE(levelComplete->IsOpen()) << "the active popup is not closed for a popup that does not exist";
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);
    EXPECT_EQ(completions, 0);
    // The getter answers a type without a screen with null, so callers have to check the result.
    EXPECT_EQ(manager->GetOverlayUI<testing::TestOverlay>(OverlayTypes::ChestKeySystemOverlayUI), nullptr);
}

TEST_F(UIManagerTest, TypedGettersGiveNullForAnotherClass) {
    Initialize();
    // The type is registered, but its screen is an overlay and not a popup. The getter checks the
    // actual class and returns null instead of a wrongly typed pointer.
    EXPECT_EQ(manager->GetOverlayUI<testing::TestPopup>(OverlayTypes::FeedBackOverlay), nullptr);
    EXPECT_EQ(manager->GetPanelUI<testing::TestPanel>(PanelTypes::GamePanel), gamePanel);
}

TEST_F(UIManagerTest, TheRecordsOutliveTheManager) {
    Initialize();
    manager->OpenOverlay(OverlayTypes::FeedBackOverlay);
    // Destroy takes effect at the end of the frame, so the tick is needed before the manager is
    // really gone. The records are read through static functions and keep their last values.
    engine::Object::Destroy(root);
    Tick();
    EXPECT_TRUE(UIManager::IsOverlayOpen(OverlayTypes::FeedBackOverlay));
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
}

// A 2D micro-game with a visible part of its own, placed anywhere before it is put under the
// overlays.
class StubMicroGame : public engine::Behaviour, public ISaltScripts {
  public:
    // Set by the test after the component is added. Until then MainGameObject returns null.
    engine::Ref<engine::GameObject> main;
    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return main.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }
};

TEST_F(UIManagerTest, A2DMicroGameIsStretchedOverTheOverlayLayer) {
    Initialize();
    auto* go = engine::GameObject::Create("MicroGame");
    auto* rect = engine::RequireRectTransform(*go);
    // Each value set here differs from the one expected afterwards, so a property the manager
    // forgets to reset makes the test fail.
    rect->SetAnchorMin({0.2f, 0.3f});
    rect->SetAnchorMax({0.4f, 0.5f});
    rect->SetSizeDelta({30, 40});
    rect->SetPivot({0, 1});
    rect->SetLocalScale({2, 2, 2});
    auto* main = engine::GameObject::Create("Main", go->transform());
    auto* mainRect = engine::RequireRectTransform(*main);
    // The main object starts with a size of its own because the manager must stretch it as well as
    // the micro-game's root.
    mainRect->SetSizeDelta({10, 10});
    auto* microGame = go->AddComponent<StubMicroGame>();
    microGame->main = main;

    manager->Set2DMicroGameUnderOverlay(*microGame);

    EXPECT_EQ(go->transform()->parent(), manager->OverlaysParent->transform());
    // Anchors from (0, 0) to (1, 1) with zero offsets make a rectangle exactly as large as its
    // parent. The root therefore fills the overlay layer, and the main object fills the root.
    for (engine::RectTransform* r : {rect, mainRect}) {
        EXPECT_EQ(r->anchorMin(), glm::vec2(0, 0));
        EXPECT_EQ(r->anchorMax(), glm::vec2(1, 1));
        EXPECT_EQ(r->offsetMin(), glm::vec2(0, 0));
        EXPECT_EQ(r->offsetMax(), glm::vec2(0, 0));
        EXPECT_EQ(r->pivot(), glm::vec2(0.5f, 0.5f));
        EXPECT_EQ(r->localScale(), glm::vec3(1));
    }
}

}  // namespace
}  // namespace game
