/*
 * Checks the progress parameters that go out with analytics events: the last touched element, the
 * level and the level at the last ad opportunity. Touches pass from the simulated input through
 * the touch tracking to the provider, which turns the element into a name. The level values come
 * from the published session. The parameters are compared as JSON text, so their order and their
 * value types are checked as well.
 */
#include "services/tracing/in_game_analytics_provider.h"

#include <gtest/gtest.h>

#include "core/flow/level_events.h"
#include "engine/core/application.h"
#include "engine/ui/selectable.h"
#include "sdk/recorder.h"
#include "services/facade/game_progress.h"
#include "services/facade/layer_managers.h"
#include "services/facade/tl_touch_tracking_utility.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

class ProviderTest : public engine::testing::UiFixture {
  protected:
    // The tracking component is created first, then the provider subscribes to it, and only then
    // do tests add handlers of their own. One test relies on this order to see what the provider
    // has already stored.
    void SetUp() override {
        UiFixture::SetUp();
        // The layer's object with the touch tracking, as the service root sets it up.
        engine::GameObject::Create("Layer")->AddComponent<TouchTrackingManager>();
        InGameAnalyticsProvider::Initialize();
        popup = MakeImage("Popup", {0, 0}, {600, 400});
        MakeImage("Next", {0, -100}, {200, 100}, popup->transform())
            ->gameObject()
            ->AddComponent<engine::Button>();
        MakeImage("Backdrop", {300, 300}, {100, 100});  // no element under it
    }
    // Builds new parameters at each call, so the text shows the state at that moment.
    static std::string Params() { return GameProgressParameters().ToJson().dump(); }
    engine::Image* popup = nullptr;
};

TEST_F(ProviderTest, BeforeAnyTouchAndSessionOnlyTheDefaultsAreThere) {
    EXPECT_EQ(Params(), R"({"TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":-1})");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "GetAdditionalAnalytics is NOT IMPLEMENTED!"));
}

// The attribution event carries its parameters as strings: the index is "-1" in quotes here, where
// the plain parameters hold the number -1.
TEST_F(ProviderTest, AnAttributionEventBeforeTheFirstLevelCarriesTheDefaultsAsTexts) {
    LayerManagers::AppTrackingManager().TrackEvent(AppTrackingEvent("token-early"), true);
    const auto sent = sdk::Recorder::Current().Find("attribution", "trackEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.ToJson().dump(),
              R"({"TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":"-1"})");
}

// While the finger is down the name stands alone; after the release the same name is kept with a
// prefix that marks it as cached from the touch-up.
TEST_F(ProviderTest, ATapNamesTheElementLiveWhileDownAndCachedAfterwards) {
    const auto at = engine::TestInput::ScreenPointOf("Canvas/Popup/Next");
    ASSERT_TRUE(at);
    engine::TestInput::Press(0, *at);
    Tick(2);
    EXPECT_EQ(Params(), R"({"TriggerAction":"Popup/Next","PrevOppLevelIndex":-1})");
    engine::TestInput::Release(0);
    Tick(3);
    EXPECT_EQ(Params(), R"({"TriggerAction":"[CachedTrack(Up)]Popup/Next","PrevOppLevelIndex":-1})");
    // A touch-down over no element clears the name, and the parameter is left out.
    engine::TestInput::TapAt({800, 700});
    RunInput();
    EXPECT_EQ(Params(), R"({"PrevOppLevelIndex":-1})");
}

// Reads the parameters from inside a touch-down handler, where the name must already belong to
// this touch and not to the one before.
TEST_F(ProviderTest, TheCachedDownNameIsSetAtTheTouchDown) {
    const auto at = engine::TestInput::ScreenPointOf("Canvas/Popup/Next");
    ASSERT_TRUE(at);
    std::vector<std::string> seen;
    TL_TouchTrackingUtility::TouchDownTracked().Subscribe([&seen](int) {
        // Runs after the provider's own handler (subscribed first).
        seen.push_back(GameProgressParameters().ToJson().dump());
    });
    engine::TestInput::Press(0, *at);
    Tick(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], R"({"TriggerAction":"Popup/Next","PrevOppLevelIndex":-1})");
}

// An object without a parent gives its bare name. Otherwise exactly one level is put in front,
// which is why the button under Canvas/Popup is reported as "Popup/Next" without the canvas.
TEST_F(ProviderTest, ElementsAreNamedWithTheirParentOnly) {
    EXPECT_EQ(InGameAnalyticsProvider::ElementName(*engine::GameObject::Create("Solo")), "Solo");
    EXPECT_EQ(InGameAnalyticsProvider::ElementName(*popup->gameObject()), "Canvas/Popup");
}

// The number passed to the handlers is 1 for the first finger and 2 when the second joins it.
// Releasing the older finger and cancelling the newer one add no entry, so only the two
// touch-downs remain.
TEST_F(ProviderTest, TheNewestTouchDecidesWhatIsTracked) {
    std::vector<std::string> events;
    TL_TouchTrackingUtility::TouchDownTracked().Subscribe(
        [&](int n) { events.push_back("down " + std::to_string(n)); });
    TL_TouchTrackingUtility::TouchUpTracked().Subscribe(
        [&](int n) { events.push_back("up " + std::to_string(n)); });
    engine::Application::SetMultiTouchEnabled(true);
    engine::TestInput::Press(0, {100, 100});
    Tick(2);
    engine::TestInput::Press(1, {200, 200});
    Tick(2);
    engine::TestInput::Release(0);  // the second finger is the newest: nothing
    Tick(2);
    engine::TestInput::Cancel(1);  // a cancelled touch raises nothing
    Tick(2);
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "down 2"}));
}

TEST_F(ProviderTest, TheSessionGivesTheLevelAndAnAdOpportunityItsIndex) {
    PrivateSessionData record;
    record.CurrentLevelIndex = 7;
    record.CurrentLevelId = LevelIDs::Ca;
    // The session reads the record through a getter, so later edits to the record show up without
    // publishing again. The record has to stay alive for as long as the parameters are read.
    LevelEvents::PublishSession(SessionData([&record] { return &record; }, [] { return 5; }));
    EXPECT_EQ(Params(),
              R"({"TriggerAction":"[NO_CLICKS_YET]","LevelIndex":7,"PrevOppLevelIndex":-1,"LevelTag":"Ca"})");
    // Copies the level index of this moment, 7, as the previous opportunity's index. Moving the
    // record on to 9 afterwards changes LevelIndex only, and PrevOppLevelIndex stays at 7.
    UpdateGameProgressLastLevelIndex();
    record.CurrentLevelIndex = 9;
    EXPECT_EQ(Params(),
              R"({"TriggerAction":"[NO_CLICKS_YET]","LevelIndex":9,"PrevOppLevelIndex":7,"LevelTag":"Ca"})");
}

// Each check calls a hook with a callback and passes only if the callback ran. The additional
// analytics hook does not call it, so that check fails with a message. The level index hook has a
// value to give once a session is published.
TEST_F(ProviderTest, TheHookChecksPassOnlyWhenTheCallbackRuns) {
    using Tests = InGameAnalyticsProvider::InGameAnalyticsImplementationTests;
    std::string message;
    const Tests::AdditionalAnalyticsGettingTest additional("AdditionalAnalyticsGettingTest");
    // The handle type erases the hook's signature, so the check has to know the real one; pairing
    // it with a different hook would compile just the same.
    EXPECT_FALSE(additional.TestImplementation(reinterpret_cast<CustomTestMethodAttribute::MethodHandle>(
                                                   &InGameAnalyticsProvider::GetAdditionalAnalytics),
                                               message));
    EXPECT_EQ(message, "Action is not Invoked! Possibly the partial method is not Implemented!");
    PrivateSessionData record;
    LevelEvents::PublishSession(SessionData([&record] { return &record; }, [] { return 5; }));
    const Tests::LevelIndexGettingTest index("LevelIndexGettingTest");
    EXPECT_TRUE(index.TestImplementation(reinterpret_cast<CustomTestMethodAttribute::MethodHandle>(
                                             &InGameAnalyticsProvider::GetCurrentLevelIndex),
                                         message));
    EXPECT_EQ(index.TestName(), "LevelIndexGettingTest");
}

}  // namespace
}  // namespace game
