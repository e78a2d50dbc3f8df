/*
 * Checks which back ends receive an analytics call and in what form the parameters arrive. A fake
 * progress source supplies fixed tracing parameters, and the calls are read back from the shared
 * recorder. Events go to three back ends in a fixed order, user properties to one.
 */
#include "services/facade/tl_analytics_utility.h"

#include <gtest/gtest.h>

#include "sdk/recorder.h"
#include "tests/services/facade/fake_game_progress.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class TLAnalyticsUtilityTest : public engine::testing::HeadlessRuntime {
  protected:
    TLAnalyticsUtilityTest() { engine::testing::AnalyticsReady(); }

    void SetUp() override {
        first_ = sdk::Recorder::Current().Records().size();  // after the back ends' start-up calls
        // Mixes a text with a positive and a negative number, so that the tests show which back
        // end turns numbers into text.
        testing::ProvideGameProgress([] {
            return sdk::Parameters{
                {"TriggerAction", "Popup/Next"}, {"LevelIndex", 7}, {"PrevOppLevelIndex", -1}};
        });
    }
    // Builds one line per call from the back end, the name and the parameters as JSON. Comparing
    // text makes key order count: TriggerAction stays before LevelIndex, which sorted keys would
    // reverse.
    std::vector<std::string> Routes() const {
        std::vector<std::string> routes;
        const auto& records = sdk::Recorder::Current().Records();
        for (std::size_t i = first_; i < records.size(); ++i)
            routes.push_back(records[i].sdk + " " + records[i].name + " " +
                             records[i].params.ToJson().dump());
        return routes;
    }
    std::size_t first_ = 0;
};

TEST_F(TLAnalyticsUtilityTest, WithoutTracingTheBareNameGoesToTheThreeBackEnds) {
    TL_AnalyticsUtility::SendEvent("UI_Button_Next", false);
    EXPECT_EQ(Routes(),
              (std::vector<std::string>{"game_analytics UI_Button_Next {}", "app_backend UI_Button_Next {}",
                                        "social UI_Button_Next {}"}));
}

TEST_F(TLAnalyticsUtilityTest, WithTracingTheProgressParametersGoToTheBackEndsThatTakeParameters) {
    // Tracing changes the parameters of two routes only; the game_analytics record stays empty as
    // before.
    TL_AnalyticsUtility::SendEvent("GD_LevelStart", true);
    // The app backend takes texts (numbers only under "m_" keys); the social network the map as built.
    EXPECT_EQ(
        Routes(),
        (std::vector<std::string>{
            "game_analytics GD_LevelStart {}",
            R"(app_backend GD_LevelStart {"TriggerAction":"Popup/Next","LevelIndex":"7","PrevOppLevelIndex":"-1"})",
            R"(social GD_LevelStart {"TriggerAction":"Popup/Next","LevelIndex":7,"PrevOppLevelIndex":-1})"}));
}

TEST_F(TLAnalyticsUtilityTest, MergingProgressParametersKeepsTheCallersValues) {
    TL_AnalyticsUtility::SendEventWithParameters("UI_Button_SoundON",
                                                 {{"LevelIndex", 3}, {"Level_Tag", "Ca"}}, true);
    auto sent = sdk::Recorder::Current().Find("app_backend", "logEvent", "UI_Button_SoundON");
    ASSERT_EQ(sent.size(), 1u);
    // Both sides supply LevelIndex, and the caller's 3 wins over the source's 7. The caller's keys
    // come first, and the progress keys that were still missing follow in the source's order.
    EXPECT_EQ(sent[0].params.ToJson().dump(),
              R"({"LevelIndex":"3","Level_Tag":"Ca","TriggerAction":"Popup/Next","PrevOppLevelIndex":"-1"})");

    // With tracing off the map goes out as given, although a progress source is provided.
    TL_AnalyticsUtility::SendEventWithParameters("ConfigTag", {{"CountryCode", "-"}}, false);
    EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "ConfigTag")[0].params.ToJson().dump(),
              R"({"CountryCode":"-"})");
}

TEST_F(TLAnalyticsUtilityTest, UserPropertiesGoToTheAppBackendOnly) {
    TL_AnalyticsUtility::SetUserProperty("TL_VSI", "True");
    // Comparing the whole list also proves that the other two back ends got no call.
    EXPECT_EQ(Routes(), std::vector<std::string>{R"(app_backend TL_VSI {"value":"True"})"});
}

}  // namespace
}  // namespace game
