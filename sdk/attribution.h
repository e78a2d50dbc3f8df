#pragma once
// Stand-in for the mobile attribution SDK: events identified by an authored token, with callback
// parameters as key and value texts. Each tracked event is recorded under its token's fingerprint:
// tokens are settings and stay out of every output.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct Attribution {
    static constexpr std::string_view kSdk = "attribution";
    static void TrackEvent(std::string_view eventToken, const TextPairs& callbackParameters);
    // "token:" and eight hex digits of a hash of the token: stable, so a record can be matched to
    // the setting it came from, without showing the token.
    static std::string Fingerprint(std::string_view eventToken);
};

}  // namespace sdk
