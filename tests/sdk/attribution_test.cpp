/*
 * Replays scripted attributions frame by frame and checks both ways a client learns of them: the
 * first by polling attribution(), a later change through the attributionChanged callback. Each
 * case parses its script, installs it before Start, then ticks to the expected frame. Malformed
 * scripts must fail to parse with an error that begins with a JSON path.
 */
#include "sdk/attribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace sdk {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(AttributionScriptTest, TheScriptedAttributionArrivesAfterItsLatencyAndChangesLater) {
    struct Case {
        const char* json;
        int framesUntilAttribution;  // -1: it never arrives
        const char* trackerName;
        const char* changedTo;  // null: no change heard
    };
    // An empty script still answers, after one frame and with the tracker name Organic. In the
    // last row the change takes 2 frames, so it is not yet heard at frame 1 but arrives within the
    // 5 that follow.
    const Case cases[] = {
        {R"({})", 1, "Organic", nullptr},
        {R"({"trackerName": "Ads", "deviceId": "d", "latencyFrames": 4})", 4, "Ads", nullptr},
        {R"({"answers": false})", -1, nullptr, nullptr},
        {R"({"change": {"trackerName": "Later", "latencyFrames": 2}})", 1, "Organic", "Later"},
    };
    std::string error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::Runtime fresh;
        auto script = AttributionScript::FromJson(nlohmann::json::parse(c.json), error);
        ASSERT_TRUE(script) << error;
        Attribution::Current().SetScript(*script);
        std::vector<std::string> heard;
        Attribution::Current().Start({.attributionChanged = [&heard](const AttributionRecord& record) {
            heard.push_back(record.trackerName);
        }});
        EXPECT_FALSE(Attribution::Current().attribution());
        if (c.framesUntilAttribution < 0) {
            fresh.Tick(30, kFrame);
            EXPECT_FALSE(Attribution::Current().attribution());
            // Without an attribution there is nothing to dereference below, so the case ends here.
            continue;
        }
        fresh.Tick(c.framesUntilAttribution, kFrame);
        ASSERT_TRUE(Attribution::Current().attribution());
        EXPECT_EQ(Attribution::Current().attribution()->trackerName, c.trackerName);
        EXPECT_TRUE(heard.empty()) << "the first attribution is read, not called back";
        fresh.Tick(5, kFrame);
        EXPECT_EQ(heard, c.changedTo ? std::vector<std::string>{c.changedTo} : std::vector<std::string>{});
    }
    for (const char* bad : {R"({"tracker": 1})", R"({"change": {"latencyFrames": "x"}})"}) {
        EXPECT_FALSE(AttributionScript::FromJson(nlohmann::json::parse(bad), error)) << bad;
        // rfind with position 0 can match only at the start of the text, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind("$.", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace sdk
