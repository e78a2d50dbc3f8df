#pragma once
// The remote-configuration client. It waits for the app backend and for the advertising identifier,
// applies the cached or default values at once, fetches (retrying a failed fetch, at most five times
// over the run), applies the fetched values and tells the game through FetchingCompleted that
// start-up may go on. It gives up 12 s after the notification service is ready (whatever it is
// still waiting for): the values applied so far stay, FetchingCompleted(false) fires and every later
// answer of that run changes nothing. Typed reads of the snapshot fall back on the caller's default.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/remoteconfig/rc_client_setup.h"

namespace game {

class RCManager : public engine::Behaviour {
  public:
    static constexpr double kGiveUpSeconds = 12;
    static constexpr const char* kFirstSessionKey = "_TL_RC__FIRST_SESSION_FLAG__";

    // Authored.
    int _tryFetchingAgainOnFailCount = 5;
    bool _setDefaultOrCachedOnStartAlways = true;
    float _acceptableDelayTimeForFetchingConfig = 2;

    // The authored values serve the client of this run.
    void Awake() override;

    // Starts the client, once per run: the app backend and the wrapper are started when they are not
    // yet, and the client goes on when the wrapper is ready. Without a setup nothing is applied (the
    // snapshot is still read).
    static void Initialize(std::shared_ptr<IRCClientSetup> clientSetup = nullptr);
    // What Initialize applies with when it is given no setup.
    using ClientSetupFactory = std::function<std::shared_ptr<IRCClientSetup>()>;
    static void SetClientSetupFactory(ClientSetupFactory factory);

    // False at start and while a fetch attempt is outstanding; true from the moment FetchingCompleted
    // fires, whatever its result.
    static bool IsFetchingCompleted();
    // True when fetched values have just been applied, false when the fetch failed after its retries
    // or the start-up fetch was given up. A plain event: a subscriber added after it fired is not
    // called for that answer.
    static engine::Event<bool>& FetchingCompleted();
    // The start-up fetch was given up.
    static bool HasGivenUp();

    // The configuration id of the snapshot at start, and of the values applied last.
    static const std::string& InCacheConfigId();
    static const std::string& UsingConfigId();

    // A refetch for a new session. Asked while a fetch runs, it starts no second one.
    static void InGameFetch();
    static bool IsFirstSession();
    static void OnNotificationsInitialized();

    // Remote values are outside input: a key that is absent, or whose value does not read as the
    // type, gives the default; an unreadable value is logged.
    static std::string GetStringSetting(std::string_view key, std::string defaultValue);
    static std::optional<std::string> GetStringSetting(std::string_view key, std::nullopt_t noDefault);
    // Read as 64 bits; a value outside the 32-bit range is unreadable.
    static int GetIntSetting(std::string_view key, int defaultValue);
    static bool GetBoolSetting(std::string_view key, bool defaultValue);
    static long long GetLongSetting(std::string_view key, long long defaultValue);
    static float GetFloatSetting(std::string_view key, float defaultValue);  // read as a double, narrowed
    static double GetDoubleSetting(std::string_view key, double defaultValue);

    // "RC_ResponseTime"'s "segment_0_25": "1" below 0.25 s, one character further per quarter second
    // (as UTF-8; U+FFFD where the code names no character); "0" for no time.
    static std::string ResponseSegment(double seconds);
};

}  // namespace game
