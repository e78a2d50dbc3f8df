/*
 * Takes the social events SDK through one start that succeeds and one that fails by ticking a
 * runtime by hand, and checks that its script parser names a member of the wrong kind.
 */
#include "sdk/analytics_backends.h"

#include <gtest/gtest.h>

#include "sdk/recorder.h"
#include "tests/support/headless_runtime.h"

namespace sdk {
namespace {

class SocialAppEventsTest : public engine::testing::HeadlessRuntime {};

TEST_F(SocialAppEventsTest, TheScriptDecidesWhetherAndWhenTheSdkStarts) {
    std::string error;
    struct Case {
        const char* json;
        bool readyAfter;  // ready once the start has answered
    };
    const Case cases[] = {{R"({})", true}, {R"({"initSucceeds": false, "latencyFrames": 3})", false}};
    for (const Case& c : cases) {
        // Init must find the SDK unready in both cases, though the first case ends ready, so each
        // case gets its own runtime.
        engine::Runtime fresh;
        auto script = SocialAppEventsScript::FromJson(nlohmann::json::parse(c.json), error);
        ASSERT_TRUE(script) << error;
        SocialAppEvents::Current().SetScript(*script);
        int answers = 0;
        SocialAppEvents::Current().Init([&answers] { ++answers; });
        EXPECT_FALSE(SocialAppEvents::Current().IsInitialized()) << c.json;
        // Five frames outlast the longest scripted latency of 3; a failed start answers too, hence
        // one answer in both cases.
        fresh.Tick(5, kFrame);
        EXPECT_EQ(answers, 1) << c.json;
        EXPECT_EQ(SocialAppEvents::Current().IsInitialized(), c.readyAfter) << c.json;
    }
    EXPECT_FALSE(SocialAppEventsScript::FromJson(nlohmann::json::parse(R"({"initSucceeds": 1})"), error));
    EXPECT_NE(error.find("initSucceeds"), std::string::npos) << error;
}

}  // namespace
}  // namespace sdk
