/*
 * Runs the manager's start-up against a scripted backend and records when, and with what status,
 * it reports finishing. Each case gets its own runtime and script, subscribes before Initialize,
 * then ticks long past the wait and compares the status, the single notification, its time and the
 * warning.
 */
#include "services/sdk/firebase_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "sdk/app_backend.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class FirebaseManagerTest : public engine::testing::HeadlessRuntime {};

// The dependency check's result is decided once: by its answer, or as failed when none came within
// the wait; an answer after that changes nothing.
struct CheckCase {
    const char* name;
    sdk::AppBackendScript script;
    FirebaseInitializeStatus status;  // after 30 s
    // Unscaled time of the notification: the answer's own time, or 12 when the wait runs out
    // first.
    double finishedAt;                // seconds
    bool timedOut;
};

TEST_F(FirebaseManagerTest, TheDependencyChecksResultIsItsAnswerOrAFailureOnceTheWaitIsOver) {
    const CheckCase cases[] = {
        {"answers at once", {}, FirebaseInitializeStatus::Initialized, 0, false},
        {"answers a failure",
         {.dependencies = sdk::DependencyStatus::UnavailableOther},
         FirebaseInitializeStatus::InitializeError,
         0,
         false},
        {"answers within the wait", {.latency = {1, 11}}, FirebaseInitializeStatus::Initialized, 11, false},
        {"never answers", {.answers = false}, FirebaseInitializeStatus::InitializeError, 12, true},
        {"answers after the wait", {.latency = {1, 20}}, FirebaseInitializeStatus::InitializeError, 12, true},
    };
    for (const CheckCase& c : cases) {
        engine::Runtime fresh;
        engine::LogCapture log;
        sdk::AppBackend::Current().SetScript(c.script);
        std::vector<std::pair<FirebaseInitializeStatus, double>> finished;
        FirebaseManager::OnInitializeFinish().Subscribe([&](FirebaseInitializeStatus status) {
            finished.emplace_back(status, engine::Time::unscaledTime());
        });
        FirebaseManager::Initialize();
        // Ticking on to 30 s lets the answer due at 20 s still arrive, so a second notification or
        // a changed status would show up below.
        fresh.Tick(30 * 60, kFrame);
        EXPECT_EQ(FirebaseManager::Status(), c.status) << c.name;
        ASSERT_EQ(finished.size(), 1u) << c.name;
        EXPECT_EQ(finished[0].first, c.status) << c.name;
        EXPECT_NEAR(finished[0].second, c.finishedAt, 2 * kFrame) << c.name;
        // An answer is kept even when it is a failure, so UnavailableOther still leaves a value
        // here; only the timed-out cases have none.
        EXPECT_EQ(FirebaseManager::DependencyStatus().has_value(), !c.timedOut) << c.name;
        EXPECT_EQ(
            log.Contains(engine::LogType::Warning, "FirebaseManager -> The dependency check did not answer"),
            c.timedOut)
            << c.name;
    }
}

}  // namespace
}  // namespace game
