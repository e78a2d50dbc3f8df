/*
 * Checks the strict parsing of the SDKs' JSON scripts. Different script types are reached through
 * one function signature, so a single table can feed them bad input and compare the whole error
 * message, path included. A second test covers the other side, values exactly on a limit, which
 * must be accepted. Rewording a message or renaming a script member means changing the table too.
 */
#include "sdk/script_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/ad_mediation.h"
#include "sdk/analytics_backends.h"
#include "sdk/app_backend.h"
#include "sdk/attribution.h"
#include "sdk/consent.h"
#include "sdk/remote_config.h"
#include "sdk/social_platform.h"

namespace sdk {
namespace {

using Read = std::function<bool(const nlohmann::json&, std::string&)>;

// Hides the script type behind the common Read signature. The parsed script is dropped, leaving
// only whether there was one; the message travels through error.
template <class Script>
Read ReaderOf() {
    return [](const nlohmann::json& json, std::string& error) {
        return Script::FromJson(json, error).has_value();
    };
}

// One refused input. script only labels a failure; read decides which parser runs.
struct BadScript {
    const char* script;
    Read read;
    const char* json;
    const char* error;  // the whole message
};

// Every stand-in's script refuses a whole number beyond its range (instead of wrapping it), a
// negative count or latency, and a member it does not know (a misspelt one would be ignored), each
// with its path.
TEST(ScriptReaderTest, EveryScriptRefusesOutOfRangeNumbersAndUnknownMembersWithTheirPath) {
    // The large numbers would look valid once cut to 32 bits: 4294967299 is 2^32 + 3 and would
    // become 3, 4294967326 would become 30 and 4294967500 would become 204. A range check made
    // after narrowing would let them through. Paths carry array indices counted from 0, so the
    // second rewarded entry is $.rewarded[1].
    const BadScript cases[] = {
        {"remote config", ReaderOf<RemoteConfigScript>(), R"({"failFirst": 4294967299})",
         "$.failFirst: 4294967299 is not a whole number from 0 to 2147483647"},
        {"remote config", ReaderOf<RemoteConfigScript>(), R"({"latencyFrames": 4294967326})",
         "$.latencyFrames: 4294967326 is not a whole number from 0 to 2147483647"},
        {"remote config", ReaderOf<RemoteConfigScript>(), R"({"failFirst": -2})",
         "$.failFirst: -2 is not a whole number from 0 to 2147483647"},
        {"remote config", ReaderOf<RemoteConfigScript>(), R"({"latencySeconds": -1})",
         "$.latencySeconds: expected 0 or more"},
        {"remote config", ReaderOf<RemoteConfigScript>(), R"({"fetchSucceds": false})",
         "$.fetchSucceds: unknown member"},
        {"ads", ReaderOf<AdScript>(), R"({"interstitals": [{"fills": false}]})",
         "$.interstitals: unknown member"},
        {"ads", ReaderOf<AdScript>(), R"({"rewarded": [{}, {"fils": false}]})",
         "$.rewarded[1].fils: unknown member"},
        {"ads", ReaderOf<AdScript>(), R"({"initLatency": {"frame": 3}})",
         "$.initLatency.frame: unknown member"},
        {"ads", ReaderOf<AdScript>(), R"({"banner": {"loadLatency": {"frames": -1}}})",
         "$.banner.loadLatency.frames: -1 is not a whole number from 0 to 2147483647"},
        {"ads", ReaderOf<AdScript>(), R"({"interstitial": [{"loadErrorCode": 4294967500}]})",
         "$.interstitial[0].loadErrorCode: 4294967500 is not a whole number from -2147483648 to 2147483647"},
        {"ads", ReaderOf<AdScript>(), R"({"rewarded": [{"showDuration": {"seconds": -5}}]})",
         "$.rewarded[0].showDuration.seconds: expected 0 or more"},
        {"ads", ReaderOf<AdScript>(), R"({"rewarded": [{"latencyMillis": -5}]})",
         "$.rewarded[0].latencyMillis: expected 0 or more"},
        {"app backend", ReaderOf<AppBackendScript>(), R"({"latencyFrames": -3})",
         "$.latencyFrames: -3 is not a whole number from 0 to 2147483647"},
        {"app backend", ReaderOf<AppBackendScript>(), R"({"dependency": "Available"})",
         "$.dependency: unknown member"},
        {"advertising id", ReaderOf<AdvertisingIdScript>(), R"({"answer": false})",
         "$.answer: unknown member"},
        {"attribution", ReaderOf<AttributionScript>(), R"({"change": {"trackername": "x"}})",
         "$.change.trackername: unknown member"},
        {"attribution", ReaderOf<AttributionScript>(), R"({"change": {"latencyFrames": 9999999999}})",
         "$.change.latencyFrames: 9999999999 is not a whole number from 0 to 2147483647"},
        {"consent", ReaderOf<ConsentScript>(), R"({"hasConsent": true})", "$.hasConsent: unknown member"},
        {"social app events", ReaderOf<SocialAppEventsScript>(), R"({"initSucceds": true})",
         "$.initSucceds: unknown member"},
        {"social platform", ReaderOf<SocialPlatformScript>(), R"({"latencySeconds": -0.5})",
         "$.latencySeconds: expected 0 or more"},
    };
    for (const BadScript& c : cases) {
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(c.read(nlohmann::json::parse(c.json), error)) << c.script << " " << c.json;
        EXPECT_EQ(error, c.error) << c.script << " " << c.json;
    }
}

// The limits are inclusive: 2147483647 for a count, 0 for a latency in frames or seconds, and
// -2147483648 for an error code, which unlike a count may be negative.
TEST(ScriptReaderTest, NumbersAtTheEndsOfTheirRangeAreTaken) {
    std::string error;
    auto config = RemoteConfigScript::FromJson(
        nlohmann::json::parse(R"({"failFirst": 2147483647, "latencyFrames": 0, "latencySeconds": 0})"),
        error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->failFirst, 2147483647);
    EXPECT_EQ(config->latency.frames, 0);
    auto ads = AdScript::FromJson(
        nlohmann::json::parse(
            R"({"interstitial": [{"loadErrorCode": -2147483648, "displayErrorCode": -23}]})"),
        error);
    ASSERT_TRUE(ads) << error;
    // The literal is wider than 32 bits, because 2147483648 is formed before the minus sign
    // applies; the comparison is made in the wider type and stays exact.
    EXPECT_EQ(ads->interstitial[0].loadErrorCode, -2147483648);
}

}  // namespace
}  // namespace sdk
