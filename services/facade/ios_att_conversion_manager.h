#pragma once
// The first-run date of the install and whether the player is still in its first day; the platform's
// other network-attribution operations do nothing here.
#include <string_view>

namespace game {

class IOSATTConversionManager {
  public:
    static constexpr std::string_view kInstallDateKey = "__TL__INSTALL_DATE_KEY__";
    static constexpr std::string_view kStopCheckingDateKey = "__TL__STOP__CHECKING__DATE_KEY__";

    // At start: stores the current UTC date and time ("MM/dd/yyyy HH:mm:ss") unless a first-run date
    // is stored already.
    static void SkAdNetworkRegisterAppForNetworkAttribution();
    // Within 24 hours of the first run, or the clock set before it. False when no first-run date
    // reads, or when checking was stopped (a stored stop mark of 0 or more).
    static bool IsInFirstDay();
    static void SkAdNetworkUpdateConversionValue(int) {}
    static void RequestATT() {}
};

}  // namespace game
