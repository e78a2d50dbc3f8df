/*
 * Each call is first written to the Recorder under kSdk, and the two screen calls do nothing more.
 * Calls that take an answer then queue it on SimClock with the scripted latency, so an answer
 * never runs inside the call that asked for it. The script chooses the outcomes, and it lives with
 * the sign-in flag in the current runtime's one instance.
 */
#include "sdk/social_platform.h"

#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

std::optional<SocialPlatformScript> SocialPlatformScript::FromJson(const nlohmann::json& json,
                                                                   std::string& error) {
    ScriptReader read(json, "$", error);
    SocialPlatformScript script;
    read.Bool("signInSucceeds", script.signInSucceeds);
    read.Bool("reportsSent", script.reportsSent);
    read.Delay(script.latency);
    // Finish has to come after the readers, because it refuses each member that none of them asked
    // for.
    if (!read.Finish()) return std::nullopt;
    return script;
}

SocialPlatform& SocialPlatform::Current() {
    return engine::StaticState<SocialPlatform>();
}

void SocialPlatform::Authenticate(std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "authenticate", "");
    SimClock::Current().Deliver(_script.latency, [this, answer = std::move(answer)] {
        // The script is read at delivery, so a SetScript made while the sign-in is pending changes
        // its outcome. The flag is set before the answer runs, so IsAuthenticated is already true
        // inside it. A failed sign-in does not clear an earlier success.
        if (_script.signInSucceeds) _authenticated = true;
        Recorder::Current().Add(kSdk, "authenticated", "", {{"success", _script.signInSucceeds}});
        answer(_script.signInSucceeds);
    });
}

void SocialPlatform::ReportScore(long long score, std::string_view boardId,
                                 std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "reportScore", boardId, {{"score", score}});
    // Fixed at the call, unlike the sign-in result: a later SetScript leaves this pending report
    // as it was.
    const bool sent = _script.reportsSent;
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), sent] { answer(sent); });
}

void SocialPlatform::ReportProgress(std::string_view achievementId, double progress,
                                    std::function<void(bool)> answer) {
    Recorder::Current().Add(kSdk, "reportProgress", achievementId, {{"progress", progress}});
    const bool sent = _script.reportsSent;
    SimClock::Current().Deliver(_script.latency, [answer = std::move(answer), sent] { answer(sent); });
}

void SocialPlatform::ShowLeaderboards() {
    Recorder::Current().Add(kSdk, "showLeaderboards", "");
}

void SocialPlatform::ShowAchievements() {
    Recorder::Current().Add(kSdk, "showAchievements", "");
}

}  // namespace sdk
