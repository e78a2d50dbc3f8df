#pragma once
// One app-backend event for every step the player's estimated lifetime value climbs on a fixed grid
// ("TL_conv_est_0f105" for 0.105 dollars), each sent once per install. Steps are whole thousandths of
// a dollar: 0.001 below 0.05, 0.002 below 0.1, 0.005 below 0.6, then 0.01. The last step sent is kept
// under "LastSentEstLTV" as "F3" text; on a fresh install the next step is 0.000.
#include <string_view>

namespace game {

class FirebaseUserAnalytics {
  public:
    static constexpr double _0_001_TILL = 0.05;
    static constexpr double _0_002_TILL = 0.1;
    static constexpr double _0_005_TILL = 0.6;
    static constexpr std::string_view LASTSENTESTLTV = "LastSentEstLTV";
    static constexpr std::string_view EVENT_PREFIX = "TL_conv_est_";

    // In thousandths of a dollar; -1 on a fresh install. A stored text that is not a number counts as
    // -1 (logged once, the text kept until the next step is stored over it).
    static long long LastSentEstLTVThousandths();
    static double LastSentEstLTV();

    // Sends the events of every step after the last one up to `estLTV` (dollars).
    static void SendEstLTVUpdatedEvents(double estLTV);
    static void SendEstLTVUpdatedEventsThousandths(long long estLTVThousandths);
    // The grid point at or below a value (dollars, rounded to thousandths first).
    static double ProcessDouble(double value);
    static long long ProcessThousandths(long long value);
    // The grid step after `value` (thousandths).
    static long long IncreaseAmountThousandths(long long value);
    static double IncreaseAmount(double value);
    // Sends one step's event and remembers it. A step the dispatcher would drop (analytics disabled)
    // is neither sent nor remembered, so it is sent with the next report.
    static void SendAnalyticEstLTVEventAndUpdateLastSent(long long valueThousandths);
};

}  // namespace game
