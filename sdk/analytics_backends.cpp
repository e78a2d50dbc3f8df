#include "sdk/analytics_backends.h"

#include <string>

#include "sdk/recorder.h"

namespace sdk {

void AppBackendAnalytics::LogEvent(std::string_view name, Parameters params) {
    Recorder::Current().Add(kSdk, "logEvent", name, std::move(params));
}

void AppBackendAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Recorder::Current().Add(kSdk, "setUserProperty", name, {{"value", std::string(value)}});
}

void GameAnalytics::NewDesignEvent(std::string_view name) {
    Recorder::Current().Add(kSdk, "designEvent", name);
}

void SocialAppEvents::LogAppEvent(std::string_view name, Parameters params) {
    Recorder::Current().Add(kSdk, "logAppEvent", name, std::move(params));
}

}  // namespace sdk
