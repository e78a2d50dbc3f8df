/*
 * Copies remote values by key into GameConfig and RCDefaultValues, then reports which
 * configuration ids are cached and applied. ApplyConfiguration is the entry point: its two flags
 * decide whether the GameConfig part runs and whether the report goes out. An absent key is
 * handled in one of two ways: the current value is passed as the fallback and written back, or a
 * marker (empty text or -1) makes the code skip the setter.
 */
#include "services/remotevalues/rc_client_setup.h"

#include <optional>
#include <string>

#include "core/data/game_config.h"
#include "engine/core/application.h"
#include "services/analytics/user_properties.h"
#include "services/country/ip_location.h"
#include "services/facade/layer_managers.h"
#include "services/facade/rc_default_values.h"
#include "services/facade/tl_analytics_utility.h"
#include "services/facade/tl_app_tracking_analytic_utility.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/remotevalues/remote_value_readers.h"

namespace game {

namespace {

// A list setting: applied only when the key holds a non-empty text.
template <class Set>
void ApplyList(const char* key, Set set) {
    const std::string text = RCManager::GetStringSetting(key, "");
    if (!text.empty()) set(ABTRConfig::Utilities::CSVToStringArray(text));
}

// Settings are applied in text order, so when a type and key appear twice the later value is set
// last. Pairs read before a malformed one are applied too.
void ApplyMiniGameConfigs() {
    const std::string text = RCManager::GetStringSetting("MGConfigs", "");
    if (text.empty()) return;
    for (const auto& setting : ABTRConfig::ReadMiniGameConfigs(text))
        GameConfig::SetMiniGameConfig(setting.type, setting.key, setting.value);
}

// A request-gap list: the authored one unless remote configuration holds one.
void ReadRequestGaps(const char* key) {
    const std::string text = RCManager::GetStringSetting(key, "");
    if (!text.empty()) ABTRConfig::Utilities::CSVToIntegerArray(text);
}

}  // namespace

// The factory makes a new object on each call, which loses nothing because RCClientSetup adds no
// fields of its own.
void RCClientSetup::Install() {
    RCManager::SetClientSetupFactory([] { return std::make_shared<RCClientSetup>(); });
}

// A start-up apply (true, false) sets the game settings and the show gap, then returns before the
// report. A resume apply (false, true) leaves the game settings alone, so they do not change under
// a running game, but still updates the gap and reports.
void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
    if (!isAppResumeApply) ApplySettingsOnApplicationStart();
    ReadRequestGaps("InterstitialRequestGaps");
    ReadRequestGaps("RewardedRequestGaps");
    RCDefaultValues::SetInterstitialShowGap(
        RCManager::GetIntSetting("InterstitialShowGap", RCDefaultValues::InterstitialShowGap()));
    if (isStartupApply) return;
    UserProperties::SetTL_ConfigInCache(RCManager::InCacheConfigId());
    UserProperties::SetTL_ConfigApplied(RCManager::UsingConfigId());
    TL_AnalyticsUtility::SendEventWithParameters("ConfigTag",
                                                 {{"InCacheConfig", RCManager::InCacheConfigId()},
                                                  {"AppliedConfig", RCManager::UsingConfigId()},
                                                  {"CountryCode", IPLocation::Data().Country}},
                                                 false);
    TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
        LayerManagers::TL_AppTrackingConfig().RemoteConfigToken, false,
        {{"CT", RCManager::UsingConfigId()}, {"AV", engine::Application::version()}});
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
    ApplyMiniGameConfigs();
    // Unlike the lists below, this text is handed over even when it is empty, so LevelOrderParser
    // must cope with an empty text.
    GameConfig::LevelOrderParser(RCManager::GetStringSetting("LevelOrder", ""));
    ApplyList("PrimaryMoneyBubbleGames", GameConfig::SetPrimaryMoneyBubbleGames);
    ApplyList("SecondaryMoneyBubbleGames", GameConfig::SetSecondaryMoneyBubbleGames);
    ApplyList("KeyUsingGames", GameConfig::SetKeyUsingGames);
    ApplyList("TutorialHandGames", GameConfig::SetTutorialHandGames);
    // The -1 fallback marks an absent key. A remote 0 is accepted, while a negative remote value
    // is ignored just like a missing one.
    if (int calls = RCManager::GetIntSetting("RateUsShowInEachXCall", -1); calls >= 0)
        GameConfig::SetRateUsShowInEachXCall(calls);
    if (int level = RCManager::GetIntSetting("ShowRateUsAfterLevel", -1); level >= 0)
        GameConfig::SetShowRateUsAfterLevel(level);
    // A bool has no spare value to mean "absent", so the current setting serves as the fallback
    // and a missing key changes nothing.
    GameConfig::SetDescriptionStatus(
        RCManager::GetBoolSetting("GameDescriptions", GameConfig::IsDescriptionsActive()));
    ApplyList("GamesHavingToolset", GameConfig::SetToolsetUsingGames);
    GameConfig::SetUseSkipFailScreen(
        RCManager::GetBoolSetting("ShowFailScreen", GameConfig::UseSkipFailScreen()));
    GameConfig::SetUseDelayForFail(
        RCManager::GetBoolSetting("UseDelayForFailScreen", GameConfig::UseDelayForFail()));
    GameConfig::SetTapMechanic(RCManager::GetBoolSetting("UseTapMechanic", GameConfig::UseTapMechanic()));
    GameConfig::SetNoConnectionPopupActive(
        RCManager::GetBoolSetting("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive()));
}

}  // namespace game
