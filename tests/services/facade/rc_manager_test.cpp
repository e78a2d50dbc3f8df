/*
 * Exercises the static reader of remote settings against a scripted config service. A test scripts
 * the fetch, initializes the manager and ticks once to let the result arrive; the typed getters
 * then parse the texts and use the caller's default when that fails. Completion is signalled both
 * by an event and by a flag, which change in a fixed order.
 */
#include "services/facade/rc_manager.h"

#include <gtest/gtest.h>

#include "sdk/remote_config.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class RCManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    void Serve(sdk::RemoteValues values, bool succeeds = true) {
        sdk::RemoteConfig::Current().SetScript(
            {.fetchSucceeds = succeeds, .serverValues = std::move(values)});
    }
};

TEST_F(RCManagerTest, TypedGettersReadTheActivatedValuesAndFallBackOnTheCallersDefault) {
    Serve({{"Int", "42"},
           {"Big", "4294967297"},
           {"Bool", "true"},
           {"Float", "2.5"},
           {"Text", "\"Ca\",\"Cb\""},
           {"Bad", "12abc"}});
    RCManager::Initialize();
    Tick();

    EXPECT_EQ(RCManager::GetIntSetting("Int", -1), 42);
    // 4294967297 is 2^32 + 1, so its low 32 bits hold 1. A number too large for the type does not
    // lead to the default.
    EXPECT_EQ(RCManager::GetIntSetting("Big", -1), 1);  // read as 64 bits, narrowed to 32
    EXPECT_EQ(RCManager::GetLongSetting("Big", -1), 4294967297LL);
    EXPECT_TRUE(RCManager::GetBoolSetting("Bool", false));
    EXPECT_FLOAT_EQ(RCManager::GetFloatSetting("Float", 0), 2.5f);
    EXPECT_DOUBLE_EQ(RCManager::GetDoubleSetting("Float", 0), 2.5);
    EXPECT_EQ(RCManager::GetStringSetting("Text", ""), "\"Ca\",\"Cb\"");
    // The whole text has to parse: the leading 12 is not used.
    EXPECT_EQ(RCManager::GetIntSetting("Bad", 7), 7);
    // The default is true here so that a fallback cannot be confused with a text read as false.
    EXPECT_TRUE(RCManager::GetBoolSetting("Bad", true));
    EXPECT_EQ(RCManager::GetIntSetting("Missing", -1), -1);
    // A nullopt default is handed back as it is, which lets a caller tell a missing key from any
    // text.
    EXPECT_EQ(RCManager::GetStringSetting("Missing", std::nullopt), std::nullopt);
    EXPECT_EQ(RCManager::GetStringSetting("Missing", "fallback"), "fallback");
}

TEST_F(RCManagerTest, EarlySubscribersSeeTheFlagStillFalseAndLateOnesAreNotCalled) {
    Serve({});
    std::vector<std::pair<bool, bool>> early;  // (result, flag while handling)
    RCManager::FetchingCompleted().Subscribe(
        [&](bool ok) { early.emplace_back(ok, RCManager::IsFetchingCompleted()); });
    RCManager::Initialize();
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
    Tick();
    // The event is raised before the flag is set, so a handler must rely on its argument and not
    // on the flag.
    EXPECT_EQ(early, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(RCManager::IsFetchingCompleted());

    int late = 0;
    RCManager::FetchingCompleted().Subscribe([&](bool) { ++late; });
    Tick(3);
    EXPECT_EQ(late, 0);  // not replayed
}

TEST_F(RCManagerTest, AFailedFetchKeepsTheCachedValuesAndStillCompletes) {
    sdk::RemoteConfig::Current().SetCachedValues({{"LevelOrder", "cached"}});
    Serve({{"LevelOrder", "fresh"}}, false);
    std::vector<bool> answers;
    RCManager::FetchingCompleted().Subscribe([&](bool ok) { answers.push_back(ok); });
    RCManager::Initialize();
    // Cached values can be read right after initialization, before the fetch has ended.
    EXPECT_EQ(RCManager::GetStringSetting("LevelOrder", ""), "cached");
    Tick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The flag means that the fetch has ended, not that it succeeded; only the event's argument
    // tells the two apart.
    EXPECT_TRUE(RCManager::IsFetchingCompleted());
    EXPECT_EQ(RCManager::GetStringSetting("LevelOrder", ""), "cached");
}

TEST_F(RCManagerTest, AFreshInstallReadsEveryDefault) {
    // Nothing is initialized in this test, and the getters still answer with the defaults.
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
    EXPECT_EQ(RCManager::GetStringSetting("LevelOrder", std::nullopt), std::nullopt);
    EXPECT_EQ(RCManager::GetIntSetting("InterstitialShowGap", 30), 30);
}

}  // namespace
}  // namespace game
