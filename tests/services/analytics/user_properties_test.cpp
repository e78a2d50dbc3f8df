#include "services/analytics/user_properties.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/core/application.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/recorder.h"
#include "services/analytics/firebase_user_analytics.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class UserPropertiesTest : public engine::testing::HeadlessRuntime {
  protected:
    UserPropertiesTest() { engine::testing::AnalyticsReady(); }
    // The last value mirrored for a property, or "-" when none was.
    static std::string Mirrored(std::string_view property) {
        const auto sent = sdk::Recorder::Current().Find("app_backend", "setUserProperty", property);
        return sent.empty() ? "-" : sdk::ValueText(*sent.back().params.Find("value"));
    }
};

TEST_F(UserPropertiesTest, AFreshInstallStartsAtZeroWithTheFlagSetAndMirrorsNothingAtLoad) {
    EXPECT_EQ(UserProperties::TL_count_INT(), "0");
    EXPECT_EQ(UserProperties::TL_estLTV_ALL(), "0.000000");
    EXPECT_EQ(UserProperties::TL_ConfigNotChanged(), "True");
    EXPECT_EQ(UserProperties::TL_PNPermission(), "Not-Set");
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "setUserProperty"), 0u);
}

TEST_F(UserPropertiesTest, LifetimeValuesSumExactlyAndIgnoreNegativeAmounts) {
    UserProperties::Increase_TL_estLTV_INT(0.001);
    UserProperties::Increase_TL_estLTV_RV(0.0025);
    EXPECT_EQ(Mirrored("TL_estLTV_ALL"), "0.003500");
    EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_RV"), "0.0025");
    const std::size_t before = sdk::Recorder::Current().Count("app_backend");
    UserProperties::Increase_TL_estLTV_RV(-1);
    UserProperties::Increase_TL_estLTV_RV(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend"), before);
    EXPECT_EQ(UserProperties::TL_estLTV_RV(), "0.002500");
    // A million revenues of a millionth make a dollar.
    for (int i = 0; i < 1'000'000; ++i) UserProperties::Increase_TL_estLTV_Banner(0.000001);
    EXPECT_EQ(UserProperties::TL_estLTV_Banner(), "1.000000");
    UserProperties::Increase_TL_count_RV(-1);
    EXPECT_EQ(UserProperties::TL_count_RV(), "-1");
}

// Each amount is added as it came and stored in the invariant default number text, which reads back as
// the same value: small revenues add up instead of being rounded away. Only the mirror has six decimals.
TEST_F(UserPropertiesTest, LifetimeValuesKeepEveryAmountAndMirrorSixDecimals) {
    struct Case {
        std::vector<double> amounts;
        const char* stored;
        const char* mirrored;
    };
    const Case cases[] = {
        {{0.0000003}, "3E-07", "0.000000"},
        {{0.0000003, 0.0000003, 0.0000003, 0.0000003}, "1.2E-06", "0.000001"},
        {{0.123456789}, "0.123456789", "0.123457"},
        {{0.0078125}, "0.0078125", "0.007813"},  // exactly halfway: away from zero
        {{0.5, 0.25}, "0.75", "0.750000"},
    };
    for (const Case& c : cases) {
        engine::Runtime fresh;
        engine::testing::AnalyticsReady();
        for (double amount : c.amounts) UserProperties::Increase_TL_estLTV_Banner(amount);
        EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_Banner"), c.stored) << c.stored;
        EXPECT_EQ(Mirrored("TL_estLTV_Banner"), c.mirrored) << c.stored;
        EXPECT_EQ(Mirrored("TL_estLTV_ALL"), c.mirrored) << c.stored;
    }
}

// Values stored cut to six decimals by earlier versions read as they are, and the next amount is added
// to them exactly.
TEST_F(UserPropertiesTest, ALifetimeValueStoredInTheSixDecimalFormReadsAndGrowsExactly) {
    engine::PlayerPrefs::SetString("TL_estLTV_RV", "0.123457");
    EXPECT_EQ(UserProperties::TL_estLTV_RV(), "0.123457");
    UserProperties::Increase_TL_estLTV_RV(0.0000003);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_RV"), "0.12345729999999999");
    EXPECT_EQ(*engine::invariant::ParseDouble(engine::PlayerPrefs::GetString("TL_estLTV_RV")),
              0.123457 + 0.0000003);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
}

TEST_F(UserPropertiesTest, ConfigurationNotChangedTurnsFalseForGoodOnTheFirstDifferentConfiguration) {
    const std::pair<const char*, const char*> steps[] = {
        {"A", "-"}, {"A", "True"}, {"B", "False"}, {"A", "False"}};  // applied, mirrored flag
    for (const auto& [applied, mirrored] : steps) {
        UserProperties::SetTL_ConfigApplied(applied);
        EXPECT_EQ(Mirrored("TL_ConfigNotChanged"), mirrored) << applied;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TL_ConfigNotChanged"), 0);
}

TEST_F(UserPropertiesTest, TextFormsOfTheSmallValues) {
    const std::pair<int, const char*> buildNumbers[] = {{7, "0007"},        {12345, "12345"},
                                                        {0, "0000"},        {-1, "-0001"},
                                                        {-12345, "-12345"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& [value, text] : buildNumbers) {
        UserProperties::SetTL_BuildNumber(value);
        EXPECT_EQ(Mirrored("TL_BuildNumber"), text) << value;
    }
    UserProperties::SetTL_VSI(1);
    UserProperties::Increase_TL_undisclosed_RV(2);
    UserProperties::Increase_TL_undisclosed_INT(1);
    EXPECT_EQ(Mirrored("TL_VSI"), "1");
    EXPECT_EQ(Mirrored("TL_undisclosed_ALL"), "3");
    const std::pair<int, const char*> permissions[] = {
        {0, "Not-Set"}, {1, "Denied"}, {2, "Allowed"}, {-3, "Allowed"}};
    for (const auto& [value, text] : permissions) {
        UserProperties::SetTL_PNPermission(value);
        EXPECT_EQ(Mirrored("TL_PNPermission"), text);
    }
}

TEST_F(UserPropertiesTest, StoredValuesSurviveARestartOnTheSamePrefsFileInTheirInvariantTexts) {
    std::string pattern = (std::filesystem::temp_directory_path() / "user-props-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "prefs.sqlite";
    {
        engine::Runtime firstRun;
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
        engine::testing::AnalyticsReady();  // sends the step 0.000
        UserProperties::Increase_TL_count_INT(3);
        UserProperties::Increase_TL_estLTV_INT(0.0125);
        UserProperties::SetTL_ConfigApplied("A");
        UserProperties::SetTL_ConfigApplied("B");
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(UserProperties::TL_estLTV_ALL_DOUBLE());
        EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_INT"), "0.0125");
        EXPECT_EQ(engine::PlayerPrefs::GetString("LastSentEstLTV"), "0.013");
    }
    {
        engine::Runtime secondRun;
        engine::LogCapture log;
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(file));
        EXPECT_EQ(UserProperties::TL_count_INT(), "3");
        EXPECT_EQ(UserProperties::TL_estLTV_INT(), "0.012500");
        EXPECT_EQ(UserProperties::TL_ConfigNotChanged(), "False");
        EXPECT_EQ(FirebaseUserAnalytics::LastSentEstLTVThousandths(), 13);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    }
    std::filesystem::remove_all(pattern);
}

TEST_F(UserPropertiesTest, AStoredLifetimeValueThatIsNotANumberIsKeptLoggedAndCountedAsZero) {
    engine::PlayerPrefs::SetString("TL_estLTV_RV", "garbage");
    engine::PlayerPrefs::SetString("TL_estLTV_Banner", "1E-05");
    EXPECT_EQ(UserProperties::TL_estLTV_RV(), "0.000000");
    EXPECT_EQ(UserProperties::TL_estLTV_Banner(), "0.000010");
    EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_RV"), "garbage");
    EXPECT_EQ(log().Count(engine::LogType::Error), 1u);
    UserProperties::Increase_TL_estLTV_RV(0.5);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TL_estLTV_RV"), "0.5");
}

}  // namespace
}  // namespace game
