#include "sdk/attribution.h"

#include <cstdint>
#include <cstdio>

#include "sdk/recorder.h"

namespace sdk {

void Attribution::TrackEvent(std::string_view eventToken, const TextPairs& callbackParameters) {
    Parameters params;
    for (const auto& [key, value] : callbackParameters) params.Set(key, value);
    Recorder::Current().Add(kSdk, "trackEvent", Fingerprint(eventToken), std::move(params));
}

std::string Attribution::Fingerprint(std::string_view eventToken) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (unsigned char c : eventToken) hash = (hash ^ c) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", hash);
    return std::string("token:") + text;
}

}  // namespace sdk
