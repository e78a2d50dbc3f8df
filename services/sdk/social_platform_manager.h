#pragma once
// The platform's social sign-in, scores and achievements. A player who signed in once is signed in
// again at every start, until a pause finds the user signed out (the stored key
// "SocialPlatformLoggedin").
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace game {

class ISocialPlatformManager {
  public:
    virtual ~ISocialPlatformManager() = default;

    engine::Event<bool> AuthenticateCallback;
    engine::Event<long long, const std::string&, bool> ReportScoreCalback;
    engine::Event<const std::string&, double, bool> ReportProgressCallback;
    engine::Event<const std::string&, int, bool> IncrementAchievementCallback;  // never raised

    virtual void Initialize(bool logEnabled) = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoggedin() const = 0;
    virtual void SetIsLoggedin(bool loggedIn) = 0;
    virtual void ReportScore(long long score, std::string_view boardID) = 0;
    virtual void ReportProgress(std::string_view achievementID, double progress) = 0;
    virtual void IncrementAchievement(std::string_view achievementID, int steps) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

class SocialPlatformManager final : public ISocialPlatformManager {
  public:
    static constexpr const char* kLoggedInKey = "SocialPlatformLoggedin";

    // Signs in when the player was signed in before (`logEnabled` is not used).
    void Initialize(bool logEnabled) override;
    // Nothing when already signed in; otherwise asks the platform, stores the flag on success, raises
    // AuthenticateCallback and then calls `callback` when given.
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override;
    bool IsLoggedin() const override;
    void SetIsLoggedin(bool loggedIn) override;
    // Only when signed in; the platform's answer raises ReportScoreCalback / ReportProgressCallback.
    void ReportScore(long long score, std::string_view boardID) override;
    void ReportProgress(std::string_view achievementID, double progress) override;
    void IncrementAchievement(std::string_view achievementID, int steps) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace game
