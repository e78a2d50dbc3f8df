#pragma once
// The telemetry layer's per-user values: ad show counters, undisclosed-revenue counters, the estimated
// lifetime value per ad format, the attribution tracker, the applied configuration ids and a few flags.
// Every change is mirrored at once as an app-backend user property of the same name; counters,
// lifetime values and the configuration-not-changed flag are also stored, so they carry across runs.
// Lifetime values are sums of the exact amounts, stored in the invariant default number text (which
// reads back as the same value) and mirrored in six decimals.
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace game {

class UserProperties {
  public:
    static constexpr std::string_view PUSH_NOTIFICATION_PERMISSION = "TL_PNPermission";
    static constexpr std::string_view SHOWED_INT_COUNT = "TL_count_INT";
    static constexpr std::string_view SHOWED_RV_COUNT = "TL_count_RV";
    static constexpr std::string_view SHOWED_BANNER_COUNT = "TL_count_Banner";
    static constexpr std::string_view ESTLTV_INT = "TL_estLTV_INT";
    static constexpr std::string_view ESTLTV_RV = "TL_estLTV_RV";
    static constexpr std::string_view ESTLTV_BANNER = "TL_estLTV_Banner";
    static constexpr std::string_view CONFIG_NOT_CHANGED = "TL_ConfigNotChanged";
    static constexpr std::string_view UNDISCLOSED_INT_COUNT = "TL_undisclosed_INT";
    static constexpr std::string_view UNDISCLOSED_RV_COUNT = "TL_undisclosed_RV";
    static constexpr std::string_view UNDISCLOSED_BANNER_COUNT = "TL_undisclosed_Banner";

    // Raised with the total lifetime value (dollars) after every change of one of the three.
    static engine::Event<double>& UserLTVChanged();

    static void SetTL_Tracker(std::string_view value);
    static void SetTL_TrackerName(std::string_view value);
    static void SetTL_UID(std::string_view value);
    static void SetTL_ConfigInCache(std::string_view value);
    static void SetTL_ConfigApplied(std::string_view value);
    static void SetTL_PNPermission(int value);
    static void SetTL_BuildNumber(int value);
    static void SetTL_VSI(int value);
    static void SetTL_ConversionValue(int value);
    static void SetTL_count_INT(int value);
    static void SetTL_count_RV(int value);
    static void SetTL_count_Banner(int value);
    static void SetTL_undisclosed_INT(int value);
    static void SetTL_undisclosed_RV(int value);
    static void SetTL_undisclosed_Banner(int value);
    static void SetTL_estLTV_INT(double value);
    static void SetTL_estLTV_RV(double value);
    static void SetTL_estLTV_Banner(double value);

    static void Increase_TL_count_INT(int amount);
    static void Increase_TL_count_RV(int amount);
    static void Increase_TL_count_Banner(int amount);
    static void Increase_TL_undisclosed_INT(int amount);
    static void Increase_TL_undisclosed_RV(int amount);
    static void Increase_TL_undisclosed_Banner(int amount);
    // A negative amount (or one that is not a number) changes nothing and sends nothing.
    static void Increase_TL_estLTV_INT(double amount);
    static void Increase_TL_estLTV_RV(double amount);
    static void Increase_TL_estLTV_Banner(double amount);

    // Every text-valued property again, in declaration order.
    static void ForceSetAllAgain();

    // Text forms.
    static std::string TL_Tracker();
    static std::string TL_TrackerName();
    static std::string TL_UID();
    static std::string TL_ConfigApplied();
    static std::string TL_ConfigInCache();
    static std::string TL_ConfigNotChanged();
    static std::string TL_PNPermission();
    static std::string TL_count_INT();
    static std::string TL_count_RV();
    static std::string TL_count_Banner();
    static std::string TL_undisclosed_INT();
    static std::string TL_undisclosed_RV();
    static std::string TL_undisclosed_Banner();
    static std::string TL_undisclosed_ALL();
    static std::string TL_estLTV_INT();
    static std::string TL_estLTV_RV();
    static std::string TL_estLTV_Banner();
    static std::string TL_estLTV_ALL();
    static std::string TL_VSI();
    static std::string TL_ConversionValue();
    static int TL_BuildNumber();
    static double TL_estLTV_ALL_DOUBLE();
    static bool ConfigNotChanged();
    static int ShowedInterstitialCount();
    static int ShowedRewardedCount();
};

}  // namespace game
