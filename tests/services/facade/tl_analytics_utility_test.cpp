#include "services/facade/tl_analytics_utility.h"

#include <gtest/gtest.h>

#include "sdk/recorder.h"
#include "services/facade/game_progress_tracing.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class TLAnalyticsUtilityTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        GameProgressTracing::SetSource([] {
            return sdk::Parameters{
                {"TriggerAction", "Popup/Next"}, {"LevelIndex", 7}, {"PrevOppLevelIndex", -1}};
        });
    }
    static std::vector<std::string> Routes() {
        std::vector<std::string> routes;
        for (const sdk::Record& r : sdk::Recorder::Current().Records())
            routes.push_back(r.sdk + " " + r.name + " " + r.params.ToJson().dump());
        return routes;
    }
};

TEST_F(TLAnalyticsUtilityTest, WithoutTracingTheBareNameGoesToTheThreeBackEnds) {
    TL_AnalyticsUtility::SendEvent("UI_Button_Next", false);
    EXPECT_EQ(Routes(),
              (std::vector<std::string>{"game_analytics UI_Button_Next {}", "app_backend UI_Button_Next {}",
                                        "social UI_Button_Next {}"}));
}

TEST_F(TLAnalyticsUtilityTest, WithTracingTheProgressParametersGoToTheBackEndsThatTakeParameters) {
    TL_AnalyticsUtility::SendEvent("GD_LevelStart", true);
    const std::string progress = R"({"TriggerAction":"Popup/Next","LevelIndex":7,"PrevOppLevelIndex":-1})";
    EXPECT_EQ(Routes(), (std::vector<std::string>{"game_analytics GD_LevelStart {}",
                                                  "app_backend GD_LevelStart " + progress,
                                                  "social GD_LevelStart " + progress}));
}

TEST_F(TLAnalyticsUtilityTest, MergingProgressParametersKeepsTheCallersValues) {
    TL_AnalyticsUtility::SendEventWithParameters("UI_Button_SoundON",
                                                 {{"LevelIndex", 3}, {"Level_Tag", "Ca"}}, true);
    auto sent = sdk::Recorder::Current().Find("app_backend", "logEvent", "UI_Button_SoundON");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.ToJson().dump(),
              R"({"LevelIndex":3,"Level_Tag":"Ca","TriggerAction":"Popup/Next","PrevOppLevelIndex":-1})");

    TL_AnalyticsUtility::SendEventWithParameters("ConfigTag", {{"CountryCode", "-"}}, false);
    EXPECT_EQ(sdk::Recorder::Current().Find("app_backend", "logEvent", "ConfigTag")[0].params.ToJson().dump(),
              R"({"CountryCode":"-"})");
}

TEST_F(TLAnalyticsUtilityTest, UserPropertiesGoToTheAppBackendOnly) {
    TL_AnalyticsUtility::SetUserProperty("TL_VSI", "True");
    EXPECT_EQ(Routes(), std::vector<std::string>{R"(app_backend TL_VSI {"value":"True"})"});
}

}  // namespace
}  // namespace game
