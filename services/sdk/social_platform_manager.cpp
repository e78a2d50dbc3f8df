/*
 * Wraps the platform's sign-in, scores and achievements, and remembers in the preferences whether
 * the player was signed in. IsAuthenticated asks the platform for the present state, while
 * IsLoggedin reads the stored flag, which decides whether Initialize signs in again.
 */
#include "services/sdk/social_platform_manager.h"

#include "engine/prefs/player_prefs.h"
#include "sdk/social_platform.h"

namespace game {

void SocialPlatformManager::Initialize(bool) {
    if (IsLoggedin()) Authenticate(nullptr);
}

void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
    if (IsAuthenticated()) return;
    // The answer uses this object, so the manager must outlive the request. On success the flag is
    // stored first, so the event's handlers and the callback both see IsLoggedin() as true.
    sdk::SocialPlatform::Current().Authenticate([this, callback = std::move(callback)](bool success) {
        if (success) SetIsLoggedin(true);
        AuthenticateCallback.Raise(success);
        if (callback) callback(success);
    });
}

bool SocialPlatformManager::IsAuthenticated() const {
    return sdk::SocialPlatform::Current().IsAuthenticated();
}

bool SocialPlatformManager::IsLoggedin() const {
    // A missing key reads as 0, so a new player is not signed in at start.
    return engine::PlayerPrefs::GetInt(kLoggedInKey, 0) == 1;
}

void SocialPlatformManager::SetIsLoggedin(bool loggedIn) {
    engine::PlayerPrefs::SetInt(kLoggedInKey, loggedIn ? 1 : 0);
}

void SocialPlatformManager::ReportScore(long long score, std::string_view boardID) {
    if (!IsAuthenticated()) return;
    sdk::SocialPlatform::Current().ReportScore(score, boardID,
                                               [this, score, board = std::string(boardID)](bool sent) {
                                                   ReportScoreCalback.Raise(score, board, sent);
                                               });
}

void SocialPlatformManager::ReportProgress(std::string_view achievementID, double progress) {
    if (!IsAuthenticated()) return;
    sdk::SocialPlatform::Current().ReportProgress(
        achievementID, progress, [this, id = std::string(achievementID), progress](bool sent) {
            ReportProgressCallback.Raise(id, progress, sent);
        });
}

void SocialPlatformManager::IncrementAchievement(std::string_view, int) {}

void SocialPlatformManager::ShowLeaderboards() {
    if (IsAuthenticated()) {
        sdk::SocialPlatform::Current().ShowLeaderboards();
        return;
    }
    // The list opens only after a successful sign-in; a refused one shows nothing here.
    Authenticate([](bool success) {
        if (success) sdk::SocialPlatform::Current().ShowLeaderboards();
    });
}

void SocialPlatformManager::ShowAchievements() {
    if (IsAuthenticated()) {
        sdk::SocialPlatform::Current().ShowAchievements();
        return;
    }
    Authenticate([](bool success) {
        if (success) sdk::SocialPlatform::Current().ShowAchievements();
    });
}

void SocialPlatformManager::SignOut() {}

void SocialPlatformManager::OnApplicationPause(bool paused) {
    // Resuming leaves the flag alone; only going to the background copies the platform's state
    // into it.
    if (paused) SetIsLoggedin(IsAuthenticated());
}

}  // namespace game
