/*
 * Schedules methods by name on a behaviour and checks on which frames they run. Registration ties
 * each name to a member function before any test starts, and the fixture gives each test a new
 * runtime with one Caller in it. The tests make requests, advance the clock with Tick, then
 * compare the frame numbers the Caller stored with the expected ones. With 60 frames to the
 * second, a delay of 0.5 s falls due on frame 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// Records the frame of every call of its invokable methods.
class Caller : public Behaviour {
  public:
    void Ping() { pings.push_back(Time::frameCount()); }
    void Pong() { pongs.push_back(Time::frameCount()); }
    void StopPinging() { CancelInvoke("Ping"); }
    // Schedules itself again from inside its own call, which puts a new request in while due ones
    // are being served.
    void Rearm() {
        pings.push_back(Time::frameCount());
        Invoke("Rearm", 0);
    }
    std::vector<std::int64_t> pings, pongs;
};

// Runs during static initialization, so the names are known before the first test. Invoke can only
// find methods registered here; an unlisted name counts as unknown.
const bool kRegistered = [] {
    RegisterMethod<Caller>("Ping", &Caller::Ping);
    RegisterMethod<Caller>("Pong", &Caller::Pong);
    RegisterMethod<Caller>("StopPinging", &Caller::StopPinging);
    RegisterMethod<Caller>("Rearm", &Caller::Rearm);
    return true;
}();

using Frames = std::vector<std::int64_t>;

class InvokeTest : public testing::HeadlessRuntime {
  protected:
    // The base class is constructed before this initializer runs, so the runtime already exists
    // when the object is created.
    Caller* caller = GameObject::Create("caller")->AddComponent<Caller>();
};

TEST_F(InvokeTest, InvokeCallsOnceOnTheFrameItIsDue) {
    caller->Invoke("Ping", 1.0f);
    EXPECT_TRUE(caller->IsInvoking("Ping"));
    EXPECT_FALSE(caller->IsInvoking("Pong"));
    Tick(120);
    // Braces make a list holding the one value 60, not sixty zeros. Ticking on to frame 120 shows
    // that the call is not repeated.
    EXPECT_EQ(caller->pings, Frames{60});
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(InvokeTest, AZeroDelayStillWaitsForTheNextFrame) {
    caller->Invoke("Ping", 0);
    EXPECT_TRUE(caller->pings.empty());
    Tick();
    EXPECT_EQ(caller->pings, Frames{1});
}

TEST_F(InvokeTest, InvokeRepeatingKeepsItsRhythmUntilCancelled) {
    caller->InvokeRepeating("Ping", 0.5f, 0.25f);
    Tick(75);
    EXPECT_EQ(caller->pings, (Frames{30, 45, 60, 75}));
    caller->CancelInvoke("Ping");
    EXPECT_FALSE(caller->IsInvoking("Ping"));
    // Without the cancel, these frames would bring four more calls, on 90, 105, 120 and 135.
    Tick(60);
    EXPECT_EQ(caller->pings.size(), 4u);
}

TEST_F(InvokeTest, ALongRepetitionStaysOnItsFrames) {
    caller->InvokeRepeating("Ping", 0.1f, 0.1f);  // neither is exact in binary
    Tick(6000);
    ASSERT_EQ(caller->pings.size(), 1000u);
    // Call i belongs on frame 6 * (i + 1), so the last is on 6000. An error that built up over the
    // repetitions would move some call to a neighbouring frame.
    for (std::size_t i = 0; i < caller->pings.size(); ++i)
        ASSERT_EQ(caller->pings[i], static_cast<std::int64_t>(6 * (i + 1))) << "call " << i;
}

TEST_F(InvokeTest, CancelInvokeWithoutANameCancelsEveryMethod) {
    caller->Invoke("Ping", 0.1f);
    caller->InvokeRepeating("Pong", 0.1f, 0.1f);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    Tick(30);
    EXPECT_TRUE(caller->pings.empty());
    EXPECT_TRUE(caller->pongs.empty());
}

TEST_F(InvokeTest, ACalledMethodMayCancelOrRescheduleInvokes) {
    caller->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Due on frame 15, between the pings of frames 12 and 18, so the third ping never comes.
    caller->Invoke("StopPinging", 0.25f);
    Tick(60);
    EXPECT_EQ(caller->pings, (Frames{6, 12}));

    caller->pings.clear();
    caller->Invoke("Rearm", 0);
    Tick(3);
    EXPECT_EQ(caller->pings, (Frames{61, 62, 63}));  // once a frame, never twice in one
}

TEST_F(InvokeTest, InvokesEndWithTheirHostButNotWithItsActivity) {
    Caller* other = GameObject::Create("other")->AddComponent<Caller>();
    caller->Invoke("Ping", 0.5f);
    other->Invoke("Ping", 0.5f);
    caller->gameObject()->SetActive(false);
    // Both requests are due on frame 30. The other object is gone by the end of the next frame, so
    // its pointer must not be used after the Tick.
    Object::Destroy(other->gameObject());
    Tick(60);
    EXPECT_EQ(caller->pings, Frames{30});
}

TEST_F(InvokeTest, BadRequestsLogAnErrorAndScheduleNothing) {
    struct Case {
        const char* name;
        void (*request)(Caller&);
        const char* logged;
    };
    const Case cases[] = {
        {"unknown method", [](Caller& c) { c.Invoke("Missing", 0.1f); }, "\"Missing\""},
        {"unknown repeating method", [](Caller& c) { c.InvokeRepeating("Missing", 0.1f, 1); }, "\"Missing\""},
        {"zero rate", [](Caller& c) { c.InvokeRepeating("Ping", 0.1f, 0); }, "repeat rate"},
        {"negative rate", [](Caller& c) { c.InvokeRepeating("Ping", 0.1f, -1); }, "repeat rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so an error logged by an earlier one cannot satisfy the check
        // below.
        log().Clear();
        c.request(*caller);
        EXPECT_FALSE(caller->IsInvoking());
        EXPECT_TRUE(log().Contains(LogType::Error, c.logged));
    }
    Tick(30);
    EXPECT_TRUE(caller->pings.empty());
}

}  // namespace
}  // namespace engine
