/*
 * Checks how a screen opens and closes: the order of its hooks and events, the calls it ignores,
 * the objects it switches, and when an unfinished dialogue holds it back. The test screens write
 * their hook calls to a shared journal and the fixture adds a line for each Opened and Closed
 * event, so comparing one list proves both order and count. The fake flow installed in the set-up
 * supplies the dialogue state that decides whether an unforced open goes through.
 */
#include "core/ui/base_ui.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "tests/core/ui/ui_test_support.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using testing::FakeFlow;
using testing::Journal;
using Lines = std::vector<std::string>;

// A screen that shows its visible part through ISaltScripts: a wrapper above it and a main child.
class SaltPopup : public testing::TestPopup, public ISaltScripts {
  public:
    // MainGameObject() reports this object, so it has to be set before the screen is opened.
    engine::Ref<engine::GameObject> main;
    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return main.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }
};

class BaseUITest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        testing::InstallFakeFlow();
        // Created inactive, so that an active object after Open can only come from the opening.
        screen = engine::GameObject::Create("Popup", nullptr, false)->AddComponent<testing::TestPopup>();
        screen->Opened.Subscribe([] { Journal::Lines().push_back("Opened"); });
        screen->Closed.Subscribe([] { Journal::Lines().push_back("Closed"); });
    }
    testing::TestPopup* screen = nullptr;
};

TEST_F(BaseUITest, OpenAndCloseRunTheHooksAroundShowingTheObject) {
    screen->Open();
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    int completions = 0;
    screen->Close([&] { ++completions; });

    // No Tick runs in this test: the whole close, completion included, has to happen inside the
    // call.
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Journal::Lines(), (Lines{"Popup:BeforeOpen", "Popup:AfterOpen", "Opened", "Popup:BeforeClose",
                                       "Popup:AfterClose", "Closed"}));
}

TEST_F(BaseUITest, OpeningAnOpenScreenAndClosingAClosedOneDoNothing) {
    int completions = 0;
    screen->Close([&] { ++completions; });
    EXPECT_EQ(completions, 0) << "a closed screen does not call the completion";
    EXPECT_TRUE(Journal::Lines().empty());

    screen->Open();
    // Forcing an open gets past the dialogue, not past the check for a screen that is already
    // open, so the journal keeps a single set of lines.
    screen->Open(true);
    EXPECT_EQ(Journal::Lines(), (Lines{"Popup:BeforeOpen", "Popup:AfterOpen", "Opened"}));
}

TEST_F(BaseUITest, InitializeRunsItsHookOnce) {
    screen->Initialize();
    screen->Initialize();
    EXPECT_TRUE(screen->IsInitialized());
    EXPECT_EQ(Journal::Lines(), (Lines{"Popup:Initialize"}));
}

// One combination of the conditions for opening. An open is held back when there is a bridge, its
// dialogue is unfinished and the open is not forced; changing one of the three lets it through.
struct GateCase {
    const char* name;
    bool hasBridge;
    bool dialogueFinished;
    bool forceOpen;
    bool opens;
};

class BaseUIDialogueGateTest : public BaseUITest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BaseUIDialogueGateTest, AnUnfinishedPatientDialogueHoldsBackUnforcedOpens) {
    const GateCase& c = GetParam();
    // The flow has to be set before Open, which decides from it during the call.
    FakeFlow::Get().hasBridge = c.hasBridge;
    FakeFlow::Get().dialogueFinished = c.dialogueFinished;

    screen->Open(c.forceOpen);

    EXPECT_EQ(screen->IsOpen(), c.opens);
    EXPECT_EQ(screen->gameObject()->activeSelf(), c.opens);
    // Named lists are needed because a conditional expression cannot take braced lists as its
    // operands.
    const Lines held{};
    const Lines opened{"Popup:BeforeOpen", "Popup:AfterOpen", "Opened"};
    EXPECT_EQ(Journal::Lines(), c.opens ? opened : held)
        << "a held-back open runs no hook and raises nothing";
}

// The first row opens although dialogueFinished is false, because without a bridge there is no
// dialogue to wait for. The row names become test name suffixes, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BaseUIDialogueGateTest,
                         ::testing::Values(GateCase{"NoBridge", false, false, false, true},
                                           GateCase{"UnfinishedUnforced", true, false, false, false},
                                           GateCase{"UnfinishedForced", true, false, true, true},
                                           GateCase{"FinishedUnforced", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseUITest, AScreenWithSaltScriptsShowsItsMainAndParentObjectsInstead) {
    auto* wrapper = engine::GameObject::Create("Wrapper", nullptr, false);
    // The screen's own object is active from the start, but hidden under the inactive wrapper. It
    // therefore becomes active in the hierarchy through the wrapper alone.
    auto* go = engine::GameObject::Create("Salt", wrapper->transform());
    auto* main = engine::GameObject::Create("Main", go->transform(), false);
    auto* salt = go->AddComponent<SaltPopup>();
    salt->main = main;

    salt->Open();
    EXPECT_TRUE(wrapper->activeSelf());
    EXPECT_TRUE(main->activeSelf());
    EXPECT_TRUE(go->activeInHierarchy());

    salt->Close();
    EXPECT_FALSE(wrapper->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(go->activeSelf()) << "the screen's own object is left as it is";
}

TEST_F(BaseUITest, TheBareTransitionFailsOnEveryHook) {
    // Only transition subclasses define what a transition shows.
    struct Bare : TransitionUI {
        // These forwarders let the test call each hook by itself. Going through Open would stop at
        // the first exception and leave the other hooks untested.
        void Before() { OnBeforeOpen({}); }
        void After() { OnAfterOpen({}); }
        void BeforeClose() { OnBeforeClose(); }
        void AfterClose() { OnAfterClose(); }
    };
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Bare>();
    EXPECT_THROW(bare->Before(), std::logic_error);
    EXPECT_THROW(bare->After(), std::logic_error);
    EXPECT_THROW(bare->BeforeClose(), std::logic_error);
    EXPECT_THROW(bare->AfterClose(), std::logic_error);
}

}  // namespace
}  // namespace game
