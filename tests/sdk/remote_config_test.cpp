/*
 * Checks that fetched remote values replace the cached ones only after a successful fetch, and how
 * a script's values are read. SetScript fixes the outcome and latency of a fetch, and ticking the
 * runtime delivers the answer. The callback reports success or failure, and ActivatedValues()
 * shows what is in force.
 */
#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include "tests/support/headless_runtime.h"

namespace sdk {
namespace {

class RemoteConfigTest : public engine::testing::HeadlessRuntime {};

TEST_F(RemoteConfigTest, AFetchActivatesTheServerValuesOnlyWhenItSucceeds) {
    RemoteConfig& config = RemoteConfig::Current();
    config.SetCachedValues({{"LevelOrder", "cached"}});
    config.SetScript(
        {.fetchSucceeds = false, .latency = {.frames = 2}, .serverValues = {{"LevelOrder", "new"}}});
    std::vector<bool> answers;
    config.FetchAndActivate([&](bool ok) { answers.push_back(ok); });
    Tick();
    EXPECT_TRUE(answers.empty());
    // The latency of 2 frames is over only now; the failed fetch leaves the cached value active.
    Tick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(config.ActivatedValues().at("LevelOrder"), "cached");

    // No latency is given, so one tick is enough.
    config.SetScript({.fetchSucceeds = true, .serverValues = {{"LevelOrder", "new"}}});
    config.FetchAndActivate([&](bool ok) { answers.push_back(ok); });
    Tick();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(config.ActivatedValues().at("LevelOrder"), "new");
}

TEST(RemoteConfigScriptTest, ReadsValuesAsTextAndRejectsOtherKinds) {
    std::string error;
    auto script = RemoteConfigScript::FromJson(
        nlohmann::json::parse(
            R"({"latencySeconds": 1.5, "values": {"A": "x", "B": 30, "C": true, "D": 0.5}})"),
        error);
    ASSERT_TRUE(script) << error;
    // Numbers and bools are turned into their JSON text, so true stays lower case.
    EXPECT_EQ(script->serverValues, (RemoteValues{{"A", "x"}, {"B", "30"}, {"C", "true"}, {"D", "0.5"}}));
    EXPECT_DOUBLE_EQ(script->latency.seconds, 1.5);
    EXPECT_FALSE(RemoteConfigScript::FromJson(nlohmann::json::parse(R"({"values": {"A": [1]}})"), error));
    EXPECT_EQ(error, "$.values.A: expected a string, number or bool");
}

}  // namespace
}  // namespace sdk
