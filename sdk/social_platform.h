#pragma once
// Stand-in for the platform's social service: signing the local user in, reporting scores and
// achievement progress, and its leaderboard and achievement screens.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/sim_clock.h"

namespace sdk {

struct SocialPlatformScript {
    bool signInSucceeds = true;
    bool reportsSent = true;
    Latency latency{};

    // {"signInSucceeds": bool, "reportsSent": bool, "latencyFrames": int, "latencySeconds": number};
    // every member is optional.
    static std::optional<SocialPlatformScript> FromJson(const nlohmann::json& json, std::string& error);
};

class SocialPlatform {
  public:
    static constexpr std::string_view kSdk = "social_platform";
    static SocialPlatform& Current();

    void SetScript(SocialPlatformScript script) { _script = script; }
    bool IsAuthenticated() const { return _authenticated; }
    void Authenticate(std::function<void(bool success)> answer);
    void ReportScore(long long score, std::string_view boardId, std::function<void(bool sent)> answer);
    void ReportProgress(std::string_view achievementId, double progress,
                        std::function<void(bool sent)> answer);
    void ShowLeaderboards();
    void ShowAchievements();

  private:
    SocialPlatformScript _script;
    bool _authenticated = false;
};

}  // namespace sdk
