#include "sdk/attribution.h"

#include "sdk/recorder.h"

namespace sdk {

void Attribution::TrackEvent(std::string_view eventToken, const TextPairs& callbackParameters) {
    Parameters params;
    for (const auto& [key, value] : callbackParameters) params.Set(key, value);
    Recorder::Current().Add(kSdk, "trackEvent", eventToken, std::move(params));
}

}  // namespace sdk
