#pragma once
// The platform's social sign-in, scores and achievements. A player who signed in once is signed in
// again at every start, until a pause finds the user signed out (the stored key
// "SocialPlatformLoggedin").
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace game {

class SocialPlatformManager {
  public:
    static constexpr const char* kLoggedInKey = "SocialPlatformLoggedin";

    engine::Event<bool> AuthenticateCallback;
    engine::Event<long long, const std::string&, bool> ReportScoreCalback;
    engine::Event<const std::string&, double, bool> ReportProgressCallback;
    engine::Event<const std::string&, int, bool> IncrementAchievementCallback;  // never raised

    // Signs in when the player was signed in before (`logEnabled` is not used).
    void Initialize(bool logEnabled);
    // Nothing when already signed in; otherwise asks the platform, stores the flag on success, raises
    // AuthenticateCallback and then calls `callback` when given.
    void Authenticate(std::function<void(bool)> callback);
    bool IsAuthenticated() const;
    bool IsLoggedin() const;
    void SetIsLoggedin(bool loggedIn);
    void ReportScore(long long score, std::string_view boardID);
    void ReportProgress(std::string_view achievementID, double progress);
    void IncrementAchievement(std::string_view achievementID, int steps);
    void ShowLeaderboards();
    void ShowAchievements();
    void SignOut();
    void OnApplicationPause(bool paused);
};

}  // namespace game
