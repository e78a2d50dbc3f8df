/*
 * Tests the service root: which instance survives, what its boot steps start, and which events it
 * relays to other services. The fixture builds the root on a child object, and a test then runs
 * the boot steps it needs and ticks frames so that routines can finish. Results are read from the
 * recorder, the log, the stored preferences or the root's static calls. The consent flow runs once
 * per runtime, so its test creates a new runtime for each case instead of using the fixture.
 */
#include "services/root/transport_layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/core/object_store.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/utc_clock.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "sdk/recorder.h"
#include "sdk/social_platform.h"
#include "services/country/ip_location.h"
#include "services/facade/layer_managers.h"
#include "services/sdk/social_platform_manager.h"
#include "services/sessions/session_counter.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class TransportLayerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::InstallModules();
        // A second scene with one object of its own gives the tests something to load, to see
        // whether the root survives.
        runtime().scenes().RegisterScene("Other", [] { engine::GameObject::Create("OtherRoot"); });
    }

    // The layer's persistent object with the root on a child, as the boot scene authors it.
    TransportLayer* MakeRoot(const std::string& name = "Services", bool active = true) {
        // Passing false for active makes the whole branch inactive, the child with the root
        // included.
        engine::GameObject* layer = engine::GameObject::Create(name, nullptr, active);
        engine::GameObject* child = engine::GameObject::Create("Root", layer->transform());
        return child->AddComponent<TransportLayer>();
    }
};

TEST_F(TransportLayerTest, OnlyTheFirstRootLivesAndItOutlivesSceneLoads) {
    TransportLayer* first = MakeRoot("First");
    engine::GameObject* firstLayer = first->transform()->parent()->gameObject();
    TransportLayer* second = MakeRoot("Second");
    // The Ref turns false once its object is destroyed, so it can be tested after the frame in
    // which a raw pointer would be left dangling.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Tick();
    EXPECT_EQ(TransportLayer::Instance(), first);
    EXPECT_FALSE(secondObject) << "the second root destroys its own object";

    ASSERT_TRUE(runtime().scenes().LoadScene("Other"));
    Tick();
    EXPECT_EQ(TransportLayer::Instance(), first);
    // It is the parent that moves to the kept scene, and the child with the root goes along with
    // it.
    EXPECT_EQ(firstLayer->scene(), &runtime().scenes().keptScene())
        << "the root's parent object is kept across loads";
}

TEST_F(TransportLayerTest, InstanceSearchesTheSceneUntilARootExistsAndLogsWhatItExamined) {
    engine::GameObject::Create("Camera");
    EXPECT_EQ(TransportLayer::Instance(), nullptr);
    // The name of the object that was searched appears in the error, which shows where the search
    // looked.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Camera"));

    // An inactive root has not been created yet, but the search finds it among inactive children.
    TransportLayer* inactive = MakeRoot("Services", false);
    // No frame has run and the object is inactive, so the root cannot have announced itself;
    // Instance has to find it by searching.
    EXPECT_EQ(TransportLayer::Instance(), inactive);
}

TEST_F(TransportLayerTest, TheSecondBootStepRenamesTheRootAndSignsInAPlayerWhoWasSignedIn) {
    // The stored flag is what remains of an earlier signed-in run, and it has to be there before
    // Initialize.
    engine::PlayerPrefs::SetInt(SocialPlatformManager::kLoggedInKey, 1);
    TransportLayer* root = MakeRoot();
    EXPECT_FALSE(TransportLayer::Initialized());
    root->Initialize();
    EXPECT_TRUE(TransportLayer::Initialized());
    EXPECT_EQ(root->gameObject()->name(), "TransportLayer");
    // The sign-in finishes over several frames, so its result is read only after ten.
    Tick(10);
    EXPECT_TRUE(sdk::SocialPlatform::Current().IsAuthenticated());
}

// The country events the root sent to the app back end.
std::vector<std::string> CountryEvents() {
    std::vector<std::string> sent;
    for (const sdk::Record& record :
         sdk::Recorder::Current().Find("app_backend", "logEvent", "CountryObtained"))
        sent.push_back(record.params.ToJson().dump());
    return sent;
}

TEST_F(TransportLayerTest, CountryObtainedIsSentOnceWhenACountryIsFoundBeforeOrAfterTheSecondBootStep) {
    using Status = IPLocationData::StatusType;
    // Analytics have to be up first, or the country event could not be followed to the recorder.
    engine::testing::AnalyticsReady();
    TransportLayer* root = MakeRoot();
    // Found before the step: sent during it.
    IPLocation::SetData({Status::Obtained, "DE"});
    root->Initialize();
    Tick(2);
    EXPECT_EQ(CountryEvents(), std::vector<std::string>{R"({"CountryCode":"DE"})"});
    // A later announcement finds the root unsubscribed.
    IPLocation::LocationObtained().Raise({Status::Obtained, "FR"});
    Tick(2);
    EXPECT_EQ(CountryEvents().size(), 1u);
}

TEST_F(TransportLayerTest, CountryObtainedFollowsALateCountryAndNeverAFailedLookup) {
    using Status = IPLocationData::StatusType;
    engine::testing::AnalyticsReady();
    MakeRoot()->Initialize();
    // The lookup fails after the boot step, and no event may carry the "-". The root keeps
    // listening, as the country raised afterwards is still sent.
    IPLocation::SetData({Status::Failed, "-"});
    Tick(2);
    EXPECT_TRUE(CountryEvents().empty());
    IPLocation::LocationObtained().Raise({Status::Obtained, "PT"});
    Tick(2);
    EXPECT_EQ(CountryEvents(), std::vector<std::string>{R"({"CountryCode":"PT"})"});
}

TEST_F(TransportLayerTest, ThePixelPageLeavesTheRootInPlaceWhenItIsDone) {
    TransportLayer* root = MakeRoot();
    // The page is a component that removes itself when it is done. The Ref shows that the root on
    // the same object was not destroyed with it.
    engine::Ref<TransportLayer> alive(root);
    root->InitializePixel();
    Tick(5);
    EXPECT_TRUE(alive);
    EXPECT_EQ(root->gameObject()->GetComponent<PixelWebView>(), nullptr);
}

TEST_F(TransportLayerTest, ThePauseRelayReachesTheSocialManagerThenTheAdManagerEvenBeforeBoot) {
    engine::PlayerPrefs::SetInt(SocialPlatformManager::kLoggedInKey, 1);
    // Initialize is not called and no frame runs, so the relay has to work from the moment the
    // root exists.
    MakeRoot();
    std::vector<std::string> seen;
    TransportLayer::ApplicationPauseStatusChanged().Subscribe([&](bool paused) {
        // The flag is read inside the handler to capture the order. It was stored as 1, so a 0
        // here means the social manager had already handled the pause; -1 would mean that the key
        // was gone.
        seen.push_back(std::string(paused ? "paused" : "resumed") + " signed-in flag " +
                       std::to_string(engine::PlayerPrefs::GetInt(SocialPlatformManager::kLoggedInKey, -1)));
    });
    runtime().objects().BroadcastApplicationPause(true);
    runtime().objects().BroadcastApplicationPause(false);
    // Not signed in at the pause: the stored flag is cleared before the ad manager hears of it.
    EXPECT_EQ(seen, (std::vector<std::string>{"paused signed-in flag 0", "resumed signed-in flag 0"}));
}

TEST_F(TransportLayerTest, TheStartUpSessionDoesNotRefetchButASessionAfterALongPauseDoes) {
    MakeRoot()->Initialize();
    Tick(3);  // the start routine counts the start-up session
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
    // A refetch is counted through the advertising identifier it asks for, because that request
    // comes before the fetch itself.
    const auto fetches = [] { return sdk::Recorder::Current().Count("attribution", "requestAdvertisingId"); };
    // Taken after the start-up frames, so requests made during boot do not count.
    const std::size_t before = fetches();
    // The two pauses lie on either side of the limit: 59 s continues the session, 60 s starts a
    // new one. The count goes from 1 to 2 and one more request is made.
    for (const int seconds : {59, 60}) {
        runtime().objects().BroadcastApplicationPause(true);
        // The clock is moved by hand, so the length of the pause does not depend on frames.
        engine::UtcClock::Advance(std::chrono::seconds(seconds));
        runtime().objects().BroadcastApplicationPause(false);
    }
    EXPECT_EQ(SessionCounter::SessionCount(), 2);
    EXPECT_EQ(fetches(), before + 1);  // the refetch asks for the advertising identifier first
}

TEST_F(TransportLayerTest, DoAfterSecondsRealtimeWaitsRealTimeWhileTheGameIsFrozen) {
    MakeRoot();
    Tick();
    // With the time scale at 0 scaled time stands still, so a wait measured in it would never end.
    engine::Time::SetTimeScale(0);
    int runs = 0;
    TransportLayer::DoAfterSecondsRealtime(2, [&] { ++runs; });
    // At 60 frames a second 119 frames are about 1.98 s, just short of the two seconds; two more
    // take it past them.
    Tick(119);
    EXPECT_EQ(runs, 0);
    Tick(2);
    EXPECT_EQ(runs, 1);

    bool ready = false;
    // The condition is looked at again as frames pass, so the action runs in the frame after it
    // turns true, even with time frozen.
    TransportLayer::DoAfterCondition([&] { return ready; }, [&] { ++runs; });
    Tick(5);
    EXPECT_EQ(runs, 1);
    ready = true;
    Tick();
    EXPECT_EQ(runs, 2);
}

TEST_F(TransportLayerTest, SchedulingWithoutARootRunsNothingAndSaysWhy) {
    int runs = 0;
    // Even a wait of zero needs the root to run on. The call returns a false value, and the action
    // is dropped rather than kept for a later root.
    EXPECT_FALSE(TransportLayer::DoAfterSecondsRealtime(0, [&] { ++runs; }));
    Tick(5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "DoAfterSecondsRealtime: no service root"));
}

struct ConsentFlowCase {
    const char* name;
    sdk::ConsentScript consent;
    // Three outcomes are possible: true, false, or no value while the dialog is still open. "Not
    // decided" must not be read as a refusal.
    std::optional<bool> canCollect;  // none: the flow never ends
};

// Each case on a runtime of its own: the flow runs once per run.
TEST(TransportLayerConsentTest, TheConsentFlowRunsWhenTheAdSdkIsReadyAndDecidesCollection) {
    const std::vector<ConsentFlowCase> cases{
        {"consented before", {.hasUserConsent = true}, true},
        {"outside the dialog's region, no consent", {.dialogApplies = false}, true},
        {"consents in the dialog",
         {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Consent},
         true},
        {"refuses in the dialog", {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Deny}, false},
        {"never dismisses the dialog",
         {.dialogApplies = true, .dismissal = sdk::ConsentDismissal::Never},
         std::nullopt},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, the runtime ends with each case, so the consent state of one
        // case cannot reach the next.
        engine::Runtime runtime;
        engine::InstallModules();
        sdk::ConsentDialog::Current().SetScript(c.consent);
        engine::GameObject* layer = engine::GameObject::Create("Services");
        auto* root = engine::GameObject::Create("Root", layer->transform())->AddComponent<TransportLayer>();
        root->InitializeAppTrackingManager();
        root->Initialize();
        EXPECT_EQ(TransportLayer::ConsentCanCollect(), std::nullopt)
            << c.name << ": before the ad SDK is ready";
        // 120 frames are two seconds, enough for the ad SDK to become ready and for a scripted
        // dismissal to be handled.
        runtime.Tick(120, 1.0 / 60.0);
        EXPECT_EQ(TransportLayer::ConsentCanCollect(), c.canCollect) << c.name;
        // The attribution back end hears the answer under the consent token.
        const auto ucs = sdk::Recorder::Current().Find(
            "attribution", "trackEvent",
            sdk::Attribution::Fingerprint(LayerManagers::AppTrackingManagerConfig().ucsId));
        // An undecided flow must send nothing, so the case that never dismisses the dialog expects
        // 0 events. The ASSERT also guards the index below.
        ASSERT_EQ(ucs.size(), c.canCollect ? 1u : 0u) << c.name;
        if (c.canCollect) {
            // The outer test asks whether there is an answer and the dereference asks which one; a
            // refusal is still sent, as "0".
            EXPECT_EQ(ucs[0].params.ToJson().dump(), *c.canCollect ? R"({"ok":"1"})" : R"({"ok":"0"})");
        }
    }
}

}  // namespace
}  // namespace game
