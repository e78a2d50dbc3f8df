#pragma once
// The game's side of remote configuration: whether the answer to the latest fetch has come, the event
// that announces it, and typed reads of the activated values that fall back on the caller's default.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace game {

class RCManager {
  public:
    // Takes the values activated by an earlier run (none on a fresh install), then fetches.
    static void Initialize();

    // False at start and while a fetch is outstanding; true from the moment FetchingCompleted fires,
    // whatever its result.
    static bool IsFetchingCompleted();
    // True when fetched values have just been activated, false when the fetch failed. A plain event:
    // a subscriber added after it fired is not called for that answer.
    static engine::Event<bool>& FetchingCompleted();

    // A key that is absent, or whose value does not read as the type, gives the default.
    static std::string GetStringSetting(std::string_view key, std::string defaultValue);
    static std::optional<std::string> GetStringSetting(std::string_view key, std::nullopt_t noDefault);
    static int GetIntSetting(std::string_view key, int defaultValue);  // read as 64 bits, narrowed
    static bool GetBoolSetting(std::string_view key, bool defaultValue);
    static long long GetLongSetting(std::string_view key, long long defaultValue);
    static float GetFloatSetting(std::string_view key, float defaultValue);  // read as a double, narrowed
    static double GetDoubleSetting(std::string_view key, double defaultValue);
};

}  // namespace game
