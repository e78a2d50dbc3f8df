/*
 * Checks how remote text becomes game settings, in two stages. The first fixture calls the list
 * readers directly and looks at their results and at what they log for malformed items. The second
 * runs the remote-configuration client to its answer with scripted server values, so that
 * RCClientSetup writes them into GameConfig and RCDefaultValues. Its tests preset a value, or rely
 * on a known default, to tell an applied value from one left alone. They also read the recorder to
 * see what an apply reports to the app backend and to attribution.
 */
#include <gtest/gtest.h>

#include "core/data/game_config.h"
#include "engine/core/application.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "sdk/remote_config.h"
#include "services/country/ip_location.h"
#include "services/facade/layer_managers.h"
#include "services/facade/rc_default_values.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/remotevalues/rc_client_setup.h"
#include "services/remotevalues/remote_value_readers.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using ABTRConfig::MiniGameSetting;
using ABTRConfig::ReadMiniGameConfigs;
using ABTRConfig::Utilities;

// The readers need no client or analytics; the runtime is here for its log, where the errors are
// counted.
class RemoteValueReadersTest : public engine::testing::HeadlessRuntime {};

struct MiniGameConfigsCase {
    const char* text;
    std::vector<MiniGameSetting> settings;
    // The number of errors logged for the whole text, one for each faulty item and not one for
    // each pair lost with it.
    std::size_t errors;
};

// A malformed item is logged and skipped from its fault on; its pairs before the fault and the other
// items are read.
TEST_F(RemoteValueReadersTest, MiniGameConfigsSkipOnlyTheMalformedPartOfAnItem) {
    // In the last case each of the three items fails for its own reason: a name that is no mini
    // game, nothing after the "|", and no "|" at all. That makes 3 errors and an empty result.
    const std::vector<MiniGameConfigsCase> cases{
        {R"("Tinder|speed_2:lives_3","Hypnosis|time_10")",
         std::vector<MiniGameSetting>{{MiniGameTypes::Tinder, "speed", "2"},
                                      {MiniGameTypes::Tinder, "lives", "3"},
                                      {MiniGameTypes::Hypnosis, "time", "10"}},
         0},
        // Parts after a second "|" or "_" are ignored.
        {R"("Tinder|speed_2_x|more")", std::vector<MiniGameSetting>{{MiniGameTypes::Tinder, "speed", "2"}},
         0},
        {R"("Tinder|speed_2","Hypnosis")", {{MiniGameTypes::Tinder, "speed", "2"}}, 1},  // no "|"
        // A pair without "_": the pair before it stays, the rest of its item is skipped, the next item read.
        {R"("Tinder|speed_2:lives:time_4","Hypnosis|time_1")",
         {{MiniGameTypes::Tinder, "speed", "2"}, {MiniGameTypes::Hypnosis, "time", "1"}},
         1},
        {R"("tinder|speed_2","Hypnosis|time_1")",
         {{MiniGameTypes::Hypnosis, "time", "1"}},
         1},  // exact names
        {R"("Nobody|a_1","Tinder|","X")", {}, 3},
    };
    for (const auto& c : cases) {
        // The count below covers the whole log, so the errors of the case before have to go first.
        log().Clear();
        // The vectors are compared in order, so the settings must come out in the order of the
        // text.
        EXPECT_EQ(ReadMiniGameConfigs(c.text), c.settings) << c.text;
        EXPECT_EQ(log().Count(engine::LogType::Error), c.errors) << c.text;
    }
    // Read once more to check the wording: the message quotes the faulty item, which lets someone
    // find it in a long value.
    ReadMiniGameConfigs(R"("Tinder|speed_2","Hypnosis")");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Remote Config Parse Error in \"Hypnosis\""));
}

TEST_F(RemoteValueReadersTest, NumberListsKeepUnreadableItemsAsZeroAndSaySo) {
    // Spaces around an item and a leading plus sign are accepted.
    EXPECT_EQ(Utilities::CSVToIntegerArray("6, 16,+36,-61"), (std::vector<int>{6, 16, 36, -61}));
    EXPECT_EQ(log().Count(engine::LogType::Exception), 0u);
    // The zero holds the place of the unreadable item, so the items after it keep their index. The
    // fault goes to the log as an exception entry and the call still returns.
    EXPECT_EQ(Utilities::CSVToIntegerArray("1,x,3"), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception,
                               "[CSVToIntegerArray] Comma Separated Values are not in a valid format!"));
    // The quotes make the item unreadable, so it follows the same rule and gives 0, not 1.
    EXPECT_EQ(Utilities::CSVToIntegerArray("\"1\""), (std::vector<int>{0}));  // quotes are not trimmed
    EXPECT_EQ(Utilities::CSVToLongArray("4294967297"), (std::vector<long long>{4294967297LL}));
    EXPECT_EQ(Utilities::CSVToFloatArray("0.5, 2"), (std::vector<float>{0.5f, 2.0f}));
    // Case does not matter for "TRUE", but "yes" is no bool; it is read as false and logged.
    EXPECT_EQ(Utilities::CSVToBoolArray("TRUE,false,yes"), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "[CSVToBoolArray]"));
    // The string reader does strip the quotes, unlike the number readers, and it keeps an empty
    // item as an empty string.
    EXPECT_EQ(Utilities::CSVToStringArray(R"("A","","C")"), (std::vector<std::string>{"A", "", "C"}));
    EXPECT_EQ(Utilities::ElementsToString(std::vector<int>{1, 2}), "[1, 2]");
    EXPECT_EQ(Utilities::ElementsToString(std::vector<int>{}), "[]");
}

// Analytics come up in the constructor, before a test runs the client, so that the events sent
// during an apply can reach the recorder.
class RCClientSetupTest : public engine::testing::HeadlessRuntime {
  protected:
    RCClientSetupTest() { engine::testing::AnalyticsReady(); }

  protected:
    // The client runs to its answer with these server values, applying through RCClientSetup.
    void Answer(sdk::RemoteValues values) {
        sdk::RemoteConfig::Current().SetScript({.serverValues = std::move(values)});
        // Install has to come first, because Initialize is called without a setup here and the
        // first apply happens on the way to the answer.
        RCClientSetup::Install();
        RCManager::Initialize();
        // Without a scripted delay the answer is due within a second, so 60 frames are enough and
        // a client that never answers fails the test instead of hanging it.
        for (int i = 0; i < 60 && !RCManager::IsFetchingCompleted(); ++i) Tick();
        // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
        ASSERT_TRUE(RCManager::IsFetchingCompleted());
    }
};

TEST_F(RCClientSetupTest, AppliesOnlyTheValuesThatAreThereAndReadable) {
    // The presets differ from what the server sends, so each check below shows whether a value was
    // replaced or kept.
    GameConfig::SetRateUsShowInEachXCall(5);
    GameConfig::SetShowRateUsAfterLevel(4);
    GameConfig::SetUseSkipFailScreen(true);
    GameConfig::SetPrimaryMoneyBubbleGames({"B"});
    Answer({{"ConfigID", "c1"},
            {"RateUsShowInEachXCall", "0"},
            {"ShowRateUsAfterLevel", "-1"},
            {"ShowFailScreen", "false"},
            {"UseTapMechanic", "maybe"},
            {"PrimaryMoneyBubbleGames", ""},
            {"KeyUsingGames", R"("A","C")"},
            {"InterstitialShowGap", "45"},
            {"MGConfigs", R"("Tinder|speed_2")"}});
    // Zero is a real value for this setting and replaces the preset 5.
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 0);
    // The -1 is readable but is not applied, so the preset 4 stays.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 4);
    // The server's key "ShowFailScreen" feeds the setting called UseSkipFailScreen, and its value
    // is taken over without being inverted.
    EXPECT_FALSE(GameConfig::UseSkipFailScreen());
    // Empty text leaves the list as it was; it does not empty it.
    EXPECT_EQ(GameConfig::GamesHavingPrimaryMoneyBubble(), std::vector<std::string>{"B"});
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 45);
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::Tinder)->at("speed"), "2");
    // Two reports per successful fetch: the resume apply on the earlier snapshot, then the full one.
    const auto tags = sdk::Recorder::Current().Find("app_backend", "logEvent", "ConfigTag");
    ASSERT_EQ(tags.size(), 2u);
    // The first report comes from the resume apply, which still sees the snapshot without an
    // identifier.
    EXPECT_EQ(*tags[0].params.Find("AppliedConfig"), sdk::Value(std::string("FirstTime")));
    EXPECT_EQ(*tags[1].params.Find("AppliedConfig"), sdk::Value(std::string("c1")));
    // "-" stands in the report as long as no country has been found.
    EXPECT_EQ(*tags[1].params.Find("CountryCode"), sdk::Value(std::string("-")));
}

TEST_F(RCClientSetupTest, AShowGapOutsideThe32BitRangeKeepsTheGapItHadAndNamesTheKey) {
    Answer({{"InterstitialShowGap", "4294967296"}});
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits. The refused value leaves
    // the gap at the 30 it had before.
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 30) << "not wrapped to 0";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Remote value \"InterstitialShowGap\" is outside"));
}

TEST_F(RCClientSetupTest, ConfigTagCarriesTheCountryOnceTheLookupHasOne) {
    // The country is set before the client runs, so both reports of the fetch can carry it.
    IPLocation::SetData({IPLocationData::StatusType::Obtained, "NO"});
    Answer({{"InterstitialShowGap", "45"}});
    const auto tags = sdk::Recorder::Current().Find("app_backend", "logEvent", "ConfigTag");
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(tags.empty());
    for (const auto& tag : tags) EXPECT_EQ(*tag.params.Find("CountryCode"), sdk::Value(std::string("NO")));
}

// A malformed level order changes nothing; a malformed "MGConfigs" item loses only itself from its
// fault on (the pair before the fault stays), and the other items apply.
TEST_F(RCClientSetupTest, MalformedListValuesChangeNoMoreThanTheirFaultyPart) {
    // "Ca" is also the first name in the malformed order sent below. The list is taken whole or
    // not at all, so one unknown name drops the valid one with it.
    GameConfig::SetLevelOrder({LevelIDs::Ca});
    GameConfig::SetMiniGameConfig(MiniGameTypes::Tinder, "speed", "1");
    Answer({{"LevelOrder", R"("Ca","not a level")"},
            {"MGConfigs", R"("Tinder|speed_9:lives:time_4","Hypnosis","Hypnosis|time_10")"}});
    EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Ca});
    ASSERT_TRUE(GameConfig::GetMiniGameConfig(MiniGameTypes::Tinder));
    // "speed" went from the preset 1 to 9, the pair before the fault. "lives" has no "_" and ends
    // its item there, so "time" must not appear for this game.
    EXPECT_EQ(*GameConfig::GetMiniGameConfig(MiniGameTypes::Tinder),
              (GameConfig::MiniGameConfig{{"speed", "9"}}));
    ASSERT_TRUE(GameConfig::GetMiniGameConfig(MiniGameTypes::Hypnosis));
    // The first "Hypnosis" item has no "|" and is lost, but that does not stop the second one from
    // being applied.
    EXPECT_EQ(*GameConfig::GetMiniGameConfig(MiniGameTypes::Hypnosis),
              (GameConfig::MiniGameConfig{{"time", "10"}}));
}

TEST_F(RCClientSetupTest, EveryFullApplyTellsAttributionTheConfigurationAndTheVersion) {
    // The setup is called directly, without a client run, so the recorder holds what this one
    // apply sent. The flags are those of a resume apply.
    RCClientSetup().ApplyConfiguration(false, true);
    // Attribution events are looked up by the fingerprint of their token, not by the token itself.
    const auto sent = sdk::Recorder::Current().Find(
        "attribution", "trackEvent",
        sdk::Attribution::Fingerprint(LayerManagers::TL_AppTrackingConfig().RemoteConfigToken));
    ASSERT_EQ(sent.size(), 1u);
    // The text is compared whole, so the names "CT" and "AV", their order and the absence of other
    // fields are part of the check.
    EXPECT_EQ(sent[0].params.ToJson().dump(), R"({"CT":")" + RCManager::UsingConfigId() + R"(","AV":")" +
                                                  engine::Application::version() + R"("})");
}

TEST_F(RCClientSetupTest, AStartupApplyNeitherReportsNorSetsTheConfigurationProperties) {
    // The first flag marks the start-up apply. It works on cached or default values, so nothing is
    // reported as applied yet and the show gap stays at its default of 30.
    RCClientSetup().ApplyConfiguration(true, false);
    EXPECT_EQ(sdk::Recorder::Current().Count("attribution", "trackEvent"), 0u);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "ConfigTag"), 0u);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "setUserProperty", "TL_ConfigApplied"), 0u);
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 30);
}

}  // namespace
}  // namespace game
