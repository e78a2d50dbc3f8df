/*
 * Drives the manager that turns a player's lifetime value into an integer conversion value by
 * finding its place in a list of ascending thresholds. A country picks a tier, and that tier's
 * built-in list serves straight after the fetch call. An answer from the document store, handled
 * on later frames, can replace the list and is kept in the player prefs for the next manager.
 * Tests that depend on the answer therefore set the country and the store's document first, then
 * fetch, then tick.
 */
#include "services/facade/conversion_values_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/app_backend.h"
#include "sdk/recorder.h"
#include "services/country/ip_location.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class ConversionValuesManagerTest : public engine::testing::HeadlessRuntime {
  protected:
    ConversionValuesManagerTest() { engine::testing::AnalyticsReady(); }

    // The manager on the thresholds of the United States (tier 1); it waits for the store's answer.
    static void OnTierOne(ConversionValuesManager& manager) { manager.FetchConversionMapping("US"); }
    static void ObtainCountry(const char* code) {
        IPLocation::SetData({IPLocationData::StatusType::Obtained, code});
    }
    // The document store's answer to the read of new thresholds: texts by tier number.
    static void ServeMapping(std::optional<sdk::DocumentStore::Fields> fields) {
        // A nullopt plays a read that fails. Otherwise each key is a tier number as text and its
        // value is that tier's thresholds in cents, separated by commas.
        sdk::DocumentStore::Current().Put("ConversionMapping", "ConversionMapping", "ConversionMapping",
                                          std::move(fields), {1, 0});
    }
};

TEST_F(ConversionValuesManagerTest, TheBuiltInTiersRiseInEvenStepsFromZeroToTheirTop) {
    struct Case {
        int tier;
        float step;
        float top;
    };
    // Each top is sixty steps: for tier 1, 60 * 1.85 = 111.
    const Case cases[] = {{1, 1.85f, 111}, {2, 2.2f, 132}, {3, 1.4f, 84},  {4, 1, 60},
                          {5, 0.6f, 36},   {6, 0.4f, 24},  {7, 0.25f, 15}, {8, 0.1f, 6}};
    const auto& tiers = ConversionValuesManager::EmbeddedTierConversionMappings();
    ASSERT_EQ(tiers.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        const std::vector<float>& t = tiers.at(c.tier);
        // Fatal, because the fixed indexes below would read past the end of a shorter list.
        ASSERT_EQ(t.size(), 63u);
        EXPECT_EQ(t.front(), 0);
        EXPECT_FLOAT_EQ(t[1], c.step);
        EXPECT_FLOAT_EQ(t[59], c.top - c.step);
        // The top is reached at entry 60 and the list ends at entry 62, so together with the sort
        // check the last three entries are all equal to the top.
        EXPECT_FLOAT_EQ(t[60], c.top);
        EXPECT_FLOAT_EQ(t.back(), c.top);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
    }
}

TEST_F(ConversionValuesManagerTest, ALifetimeValueMapsToTheLastThresholdNotAboveItsCents) {
    ConversionValuesManager manager;
    OnTierOne(manager);
    // The value is compared in cents: 0.0184 is 1.84, below the first step of 1.85, and stays at
    // 0. 1.0915 is 109.15 = 59 * 1.85 and gives 59. At 1.11 the three equal top entries all match
    // and the last one wins, so the result jumps from 59 to 62. Negative input gives 0 too.
    const std::pair<double, int> cases[] = {
        {-1, 0},      {0, 0},       {0.0184, 0}, {0.0185, 1}, {0.037, 2},
        {1.0915, 59}, {1.1099, 59}, {1.11, 62},  {1000, 62},
    };
    for (const auto& [ltv, value] : cases)
        EXPECT_EQ(manager.FindConversionValueByRange(ltv), value) << "lifetime value " << ltv;
    EXPECT_EQ(ConversionValuesManager().FindConversionValueByRange(5), 0);  // no thresholds at all
}

TEST_F(ConversionValuesManagerTest, ANewLifetimeValueIsStoredRaisedAndMirroredAsTheConversionValue) {
    ConversionValuesManager manager;
    OnTierOne(manager);
    EXPECT_EQ(manager.CurrentConversionValue(), 0);
    int raised = 0;
    // The event belongs to the class and not to one manager, so no instance is needed to
    // subscribe.
    ConversionValuesManager::ConversionValueChanged().Subscribe([&] { ++raised; });
    manager.OnUserLTVChanged(0.05);  // 5 cents: 5 / 1.85 -> the second threshold
    EXPECT_EQ(manager.CurrentConversionValue(), 2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ConversionValuesManager::CURRENT_CONVERSION_VALUE_KEY, -1), 2);
    const auto mirrored =
        sdk::Recorder::Current().Find("app_backend", "setUserProperty", "TL_ConversionValue");
    // A single record also shows that the fetch above mirrored nothing of its own. It must be
    // fatal, since back() on an empty list is undefined.
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(sdk::ValueText(*mirrored.back().params.Find("value")), "2");
}

TEST_F(ConversionValuesManagerTest, ReceivedThresholdsReplaceTheTiersAndAreUsedFromTheStoreNextTime) {
    // The obtained country decides which tier of a received answer is used; the code passed to the
    // fetch picks the built-in list.
    ObtainCountry("US");
    ServeMapping(sdk::DocumentStore::Fields{{"1", "0,10,20"}, {"2", "0,1"}});
    ConversionValuesManager manager;
    OnTierOne(manager);
    Tick(2);
    EXPECT_EQ(manager.Mapping().MappingValues, (std::vector<float>{0, 10, 20}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("__OVERWRITTEN_TIER1_CONVERSIONS__"), "0,10,20");
    // 15 cents lie between 10 and 20, hence index 1. The built-in list would give 8, as 8 * 1.85 =
    // 14.8.
    EXPECT_EQ(manager.FindConversionValueByRange(0.15), 1);

    ServeMapping(std::nullopt);  // the next read fails: the stored override serves
    ConversionValuesManager next;
    OnTierOne(next);
    // No tick comes before this check, so the stored text is already applied within the fetch
    // call, ahead of the store's answer.
    EXPECT_EQ(next.Mapping().MappingValues, (std::vector<float>{0, 10, 20}));
}

TEST_F(ConversionValuesManagerTest, UnusableAnswersAndUnknownCountriesAreLoggedAndChangeNothing) {
    struct Case {
        const char* name;
        const char* country;
        std::optional<sdk::DocumentStore::Fields> answer;
        const char* error;
    };
    std::string tooMany = "0";
    // Yields 0 to 63, which is 64 ascending numbers and one more than a built-in tier holds, so
    // the count alone makes the text unusable.
    for (int i = 1; i < 64; ++i) tooMany += "," + std::to_string(i);
    const Case cases[] = {
        {"failed read", "US", std::nullopt, "ConversionMapping Fetching is failed!"},
        {"not numbers", "US", sdk::DocumentStore::Fields{{"1", "0,ten"}}, "not ascending numbers"},
        {"descending", "US", sdk::DocumentStore::Fields{{"1", "5,1"}}, "not ascending numbers"},
        {"too many", "US", sdk::DocumentStore::Fields{{"1", tooMany}}, "not ascending numbers"},
        {"no such tier", "US", sdk::DocumentStore::Fields{{"2", "0,1"}}, "has no tier 1"},
        {"country without a tier", "ZZ", sdk::DocumentStore::Fields{{"1", "0,1"}}, "no tier for the country"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one runtime, so an override left by an earlier case would otherwise
        // decide the mapping and the key check of this one.
        engine::PlayerPrefs::DeleteAll();
        ObtainCountry(c.country);
        ServeMapping(c.answer);
        // Captured per case, because several cases expect the same message and an earlier one must
        // not satisfy a later check.
        engine::LogCapture log;
        ConversionValuesManager manager;
        OnTierOne(manager);
        Tick(2);
        EXPECT_EQ(manager.Mapping().MappingValues,
                  ConversionValuesManager::EmbeddedTierConversionMappings().at(1));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("__OVERWRITTEN_TIER1_CONVERSIONS__"));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
    }
    engine::LogCapture log;
    ConversionValuesManager unknown;
    // In the loop the fetch was given a known code, so the built-in tier stayed in place. Here the
    // code itself has no tier, so there is no list to start from and the mapping stays empty.
    unknown.FetchConversionMapping("ZZ");
    EXPECT_TRUE(unknown.Mapping().MappingValues.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no tier for the country \"ZZ\""));
}

TEST_F(ConversionValuesManagerTest, ThresholdsReadBackAsTheyWereWrittenAndBrokenTextIsRefused) {
    const std::vector<float> thresholds{0, 1.85f, 3.7f, 111};
    // The floats are compared exactly, so the text must carry enough digits for 1.85f to come back
    // as the same value.
    EXPECT_EQ(ConversionValuesManager::DeSerialize(ConversionValuesManager::Serialize(thresholds)),
              thresholds);
    EXPECT_EQ(ConversionValuesManager::DeSerialize(""), std::vector<float>{});
    // A refusal is nullopt, which callers can tell from a list without entries. One blank field or
    // a wrong separator refuses the whole text instead of dropping the bad part.
    EXPECT_EQ(ConversionValuesManager::DeSerialize("1,,2"), std::nullopt);
    EXPECT_EQ(ConversionValuesManager::DeSerialize("1;2"), std::nullopt);
}

}  // namespace
}  // namespace game
