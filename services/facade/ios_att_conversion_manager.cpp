#include "services/facade/ios_att_conversion_manager.h"

#include <chrono>
#include <string>

#include "engine/core/utc_clock.h"
#include "engine/prefs/player_prefs.h"

namespace game {

void IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution() {
    if (!engine::PlayerPrefs::GetString(kInstallDateKey, "").empty()) return;
    engine::PlayerPrefs::SetString(kInstallDateKey,
                                   engine::UtcClock::FormatUsDateTime(engine::UtcClock::Now()));
}

bool IOSATTConversionManager::IsInFirstDay() {
    if (engine::PlayerPrefs::GetInt(kStopCheckingDateKey, -1) >= 0) return false;
    const auto firstRun =
        engine::UtcClock::ParseUsDateTime(engine::PlayerPrefs::GetString(kInstallDateKey, ""));
    if (!firstRun) return false;
    // Whole days, truncated toward zero: a clock set before the first run counts as the first day.
    const auto days = std::chrono::duration_cast<std::chrono::days>(engine::UtcClock::Now() - *firstRun);
    return days.count() <= 0;
}

}  // namespace game
