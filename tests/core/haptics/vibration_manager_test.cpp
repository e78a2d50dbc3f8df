/*
 * Drives the vibration service frame by frame and judges it by the calls that Haptics has
 * recorded. Set-up brings up the player data and the service, then empties the records so that
 * counts start at zero. The tests share one notion, the latch: a request that plays holds it for a
 * time, and weaker requests are dropped meanwhile. Time is counted in frames, 6 of them making 0.1
 * s, so a one-second repetition spans 60.
 */
#include "core/haptics/vibration_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "services/facade/layer_managers.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::HapticCall;
using engine::HapticRecord;
using engine::Haptics;
using engine::HapticType;

// Player data with vibration on (a fresh install's setting) and an initialised service.
class VibrationManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    // The player data comes up before the service, which obeys its vibration setting. Clearing
    // comes last, so nothing recorded during set-up is counted.
    void SetUp() override {
        engine::GameObject::Create("GameData")->AddComponent<GameDataManager>()->Initialize();
        VibrationManager::Initialize();
        Haptics::ClearRecords();
    }
    static std::size_t Count(HapticCall call) {
        std::size_t n = 0;
        for (const HapticRecord& r : Haptics::records()) n += r.call == call ? 1 : 0;
        return n;
    }
    // Keeps play order and skips the other calls, so a stop in between does not disturb a
    // comparison of kinds.
    static std::vector<HapticType> TypedKinds() {
        std::vector<HapticType> kinds;
        for (const HapticRecord& r : Haptics::records())
            if (r.call == HapticCall::Typed) kinds.push_back(r.type);
        return kinds;
    }
    // Whether a plain vibration asked for now plays, i.e. whether the latch is free.
    static bool LatchFree() {
        // The probe changes what it measures: a free latch is taken by the vibration it plays, so
        // a second call straight after would return false. It also returns false while the setting
        // is off, as nothing is recorded then.
        const std::size_t before = Count(HapticCall::Vibrate);
        VibrationManager::Vibrate();
        return Count(HapticCall::Vibrate) > before;
    }
};

// The two repeated requests differ in kind, so that the second can be told from the first, which
// is still running.
enum class Request { Plain, Typed, Transient, Repeated, SecondRepeated };

// Each request leaves a record of its own: the typed ones differ by kind.
void Ask(Request request) {
    switch (request) {
        case Request::Plain:
            VibrationManager::Vibrate();
            break;
        case Request::Typed:
            VibrationManager::Vibrate(HapticType::Warning);
            break;
        case Request::Transient:
            VibrationManager::TransientVibration(0.5f, 0.5f);
            break;
        case Request::Repeated:
            VibrationManager::TriggerVibration(HapticType::Success, 1, 5);
            break;
        case Request::SecondRepeated:
            VibrationManager::TriggerVibration(HapticType::Failure, 1, 5);
            break;
    }
}

// Only records from index `from` onwards count. In a row that asks for the same request twice,
// that index is all that separates the second haptic from the first.
bool Played(Request request, std::size_t from) {
    const auto& records = Haptics::records();
    for (std::size_t i = from; i < records.size(); ++i) {
        const HapticRecord& r = records[i];
        const bool matches = (request == Request::Plain && r.call == HapticCall::Vibrate) ||
                             (request == Request::Transient && r.call == HapticCall::Transient) ||
                             (r.call == HapticCall::Typed &&
                              ((request == Request::Typed && r.type == HapticType::Warning) ||
                               (request == Request::Repeated && r.type == HapticType::Success) ||
                               (request == Request::SecondRepeated && r.type == HapticType::Failure)));
        if (matches) return true;
    }
    return false;
}

// The rows give the requests a rank: plain, typed, transient, repeated, from low to high. A higher
// request plays through the latch of a lower one, while the latch of an equal or higher one blocks
// it until it runs out. For example, typed plays 6 frames after plain, but plain does not play 6
// frames after typed.
TEST_F(VibrationManagerTest, PriorityLatch) {
    struct Case {
        const char* what;
        Request first;
        int framesLater;
        Request second;
        bool secondPlays;
        bool timeStopped = false;
    } cases[] = {
        {"plain 0.1 s after plain", Request::Plain, 6, Request::Plain, false},
        {"plain 0.25 s after plain", Request::Plain, 15, Request::Plain, true},
        {"typed 0.1 s after plain", Request::Plain, 6, Request::Typed, true},
        {"plain 0.1 s after typed", Request::Typed, 6, Request::Plain, false},
        {"transient 0.1 s after typed", Request::Typed, 6, Request::Transient, true},
        {"typed 0.1 s after transient", Request::Transient, 6, Request::Typed, false},
        {"transient 0.1 s after transient", Request::Transient, 6, Request::Transient, false},
        {"repeated 0.1 s after transient", Request::Transient, 6, Request::Repeated, true},
        {"plain during repeated", Request::Repeated, 30, Request::Plain, false},
        {"transient during repeated", Request::Repeated, 30, Request::Transient, false},
        {"repeated during repeated", Request::Repeated, 30, Request::SecondRepeated, false},
        {"plain after repeated has ended", Request::Repeated, 70, Request::Plain, true},
        {"latch runs on unscaled time", Request::Plain, 15, Request::Plain, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the latch left by the row before. The records are cleared after this, since a
        // release can record haptics of its own.
        VibrationManager::ReleaseVibration();
        engine::Time::SetTimeScale(c.timeStopped ? 0.f : 1.f);
        Haptics::ClearRecords();
        Ask(c.first);
        Tick();
        EXPECT_TRUE(Played(c.first, 0));
        // The tick above was the first of these frames: for 6, it is 1 + 5, so the second request
        // comes exactly 6 frames after the first.
        Tick(c.framesLater - 1);
        const std::size_t before = Haptics::records().size();
        Ask(c.second);
        Tick();
        EXPECT_EQ(Played(c.second, before), c.secondPlays);
    }
}

TEST_F(VibrationManagerTest, RepeatedHapticPlaysAtOnceAtEveryPeriodAndOnceMoreAtItsEnd) {
    // One second at five haptics a second gives a period of 0.2 s: one at once, four in between
    // and one at the end make 6.
    VibrationManager::TriggerVibration(HapticType::MediumImpact, 1, 5, true);
    // 90 frames are 1.5 s, long enough for both the last haptic and the latch to be over.
    Tick(90);
    EXPECT_EQ(TypedKinds(), std::vector<HapticType>(6, HapticType::MediumImpact));
    EXPECT_TRUE(LatchFree());
}

TEST_F(VibrationManagerTest, RepeatedListInOrderWrapsAround) {
    // The closing haptic takes its kind from the list as well, so six haptics run through the two
    // kinds three times.
    VibrationManager::TriggerVibration({HapticType::Success, HapticType::Failure}, 1, false, 5);
    Tick(90);
    EXPECT_EQ(TypedKinds(),
              (std::vector<HapticType>{HapticType::Success, HapticType::Failure, HapticType::Success,
                                       HapticType::Failure, HapticType::Success, HapticType::Failure}));
}

TEST_F(VibrationManagerTest, RepeatedRandomListDrawsOnlyItsKinds) {
    // The order of a random draw cannot be foretold, so only the number of haptics and their
    // membership in the list are checked.
    VibrationManager::TriggerVibration({HapticType::LightImpact, HapticType::RigidImpact}, 1, true, 10);
    Tick(90);
    const std::vector<HapticType> kinds = TypedKinds();
    EXPECT_GE(kinds.size(), 10u);
    for (HapticType kind : kinds)
        EXPECT_TRUE(kind == HapticType::LightImpact || kind == HapticType::RigidImpact);
}

TEST_F(VibrationManagerTest, AdStartStopsHapticsButTheRepetitionAndItsLatchGoOn) {
    struct Case {
        const char* what;
        // A reference to the event itself, so both kinds of ad go through the same steps.
        engine::Event<const std::string&>& willStart;
    } cases[] = {
        {"interstitial", LayerManagers::AdManager().InterstitialWillStart},
        {"rewarded", LayerManagers::AdManager().RewardedWillStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VibrationManager::ReleaseVibration();
        Haptics::ClearRecords();
        VibrationManager::TriggerVibration(HapticType::HeavyImpact, 1, 5);
        // The ad starts at frame 20 of the repetition's 60. The checks follow at frame 40, with
        // the repetition still running, and at frame 70, past its end.
        Tick(20);
        c.willStart.Raise("unit");
        EXPECT_EQ(Count(HapticCall::StopAll), 1u);
        const std::size_t playedBefore = TypedKinds().size();
        Tick(20);
        EXPECT_GT(TypedKinds().size(), playedBefore) << "the repetition goes on";
        // A blocked probe plays nothing and so leaves the latch as it was for the check below.
        EXPECT_FALSE(LatchFree());
        Tick(30);
        EXPECT_TRUE(LatchFree()) << "the latch ends after its full time";
    }
}

TEST_F(VibrationManagerTest, ReleaseEndsTheRepetitionWithOneLastHapticAndFreesTheLatch) {
    VibrationManager::TriggerVibration(HapticType::Selection, 10, 5);
    Tick(2);
    const std::size_t played = TypedKinds().size();
    VibrationManager::ReleaseVibration();
    EXPECT_EQ(TypedKinds().size(), played + 1);
    // The stop is the newest record, so the last haptic was played before it and not after.
    EXPECT_EQ(Haptics::records().back().call, HapticCall::StopAll);
    // A second later, still well within the ten asked for, nothing more has played: the repetition
    // is really gone.
    Tick(60);
    EXPECT_EQ(TypedKinds().size(), played + 1);
    EXPECT_TRUE(LatchFree());
}

TEST_F(VibrationManagerTest, SettingOffPlaysNothingAndLeavesTheLatchFree) {
    // The button flips the setting, which starts on, so this click turns it off and the one
    // further down turns it on again.
    GameDataManager::OnVibrationButtonClicked();
    ASSERT_FALSE(VibrationManager::IsVibrateEnabled());
    VibrationManager::Vibrate();
    VibrationManager::Vibrate(HapticType::Success);
    VibrationManager::TransientVibration(1, 1);
    VibrationManager::TriggerVibration(HapticType::Success, 1, 5);
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
    VibrationManager::ContinuousHaptic(0.5f, 0.5f, 10);
    Tick(5);
    EXPECT_TRUE(Haptics::records().empty());

    // The threaded update is the exception: it is recorded even with the setting off.
    VibrationManager::UpdateContinuousHaptic(0.4f, 0.6f, 999, true);
    ASSERT_EQ(Haptics::records().size(), 1u);
    EXPECT_EQ(Haptics::records()[0].call, HapticCall::ContinuousUpdate);
    EXPECT_TRUE(Haptics::records()[0].threaded);

    // The setting must be on again for the probe, which could not play otherwise.
    GameDataManager::OnVibrationButtonClicked();
    EXPECT_TRUE(LatchFree());
}

TEST_F(VibrationManagerTest, RepeatedRequestsWithoutAPeriodOrKindsAreRefused) {
    VibrationManager::TriggerVibration(HapticType::Success, 1, 0);
    // The vector type is spelled out because bare braces could also stand for a single kind.
    VibrationManager::TriggerVibration(std::vector<HapticType>{}, 1, false, 5);
    Tick(10);
    EXPECT_EQ(log().Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(Haptics::records().empty());
    EXPECT_TRUE(LatchFree());
}

TEST_F(VibrationManagerTest, InitializingAgainDoesNotStopHapticsTwice) {
    // Set-up has initialised the service once already. A second subscription to the ad event would
    // show as two stops.
    VibrationManager::Initialize();
    LayerManagers::AdManager().InterstitialWillStart.Raise("unit");
    EXPECT_EQ(Count(HapticCall::StopAll), 1u);
}

}  // namespace
}  // namespace game
