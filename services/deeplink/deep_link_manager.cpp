/*
 * Parses the link that opened the application into key/value pairs, kept in one state object that
 * all DeepLinkManager instances share. The first constructor call creates the table, then hands
 * over the absolute URL if there is one, or else subscribes for an activation. Either way the link
 * reaches OnDeepLinkActivated, which fills the table at most once through ParseDeepLink;
 * GetDeepLinkParameter looks values up in it.
 */
#include "services/deeplink/deep_link_manager.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "services/log/transport_layer_logger.h"

namespace game {

namespace {

struct DeepLinkStatics {
    bool inited = false;
    // Disengaged until the first construction; a link arriving before that is not read and does
    // not use up the single read.
    std::optional<std::map<std::string, std::string>> deepLinkParameters;
    engine::SubscriptionToken subscription;
    bool linkRead = false;
};

DeepLinkStatics& S() {
    return engine::StaticState<DeepLinkStatics>();
}

// Strips either kind of brace, in any number, from both ends: "{{level}" and "}level{" both give
// "level". The result points into the caller's text.
std::string_view TrimBraces(std::string_view text) {
    while (!text.empty() && (text.front() == '{' || text.front() == '}')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == '{' || text.back() == '}')) text.remove_suffix(1);
    return text;
}

}  // namespace

DeepLinkManager::DeepLinkManager() {
    if (S().inited) return;
    S().inited = true;
    // Must precede the call below, since OnDeepLinkActivated returns without reading when there is
    // no table.
    S().deepLinkParameters.emplace();
    if (!engine::Application::absoluteURL().empty()) {
        OnDeepLinkActivated(engine::Application::absoluteURL());
        return;
    }
    S().subscription = engine::Application::deepLinkActivated().Subscribe(
        [](std::string link) { OnDeepLinkActivated(link); });
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& link) {
    if (S().subscription) engine::Application::deepLinkActivated().Unsubscribe(S().subscription);
    S().subscription = {};
    if (S().linkRead || !S().deepLinkParameters) return;
    // Set before the length check, so an overlong link also uses up the single read.
    S().linkRead = true;
    if (link.size() > kMaxLinkLength) {
        TransportLayerLogger::LogWarning("Deep link of " + std::to_string(link.size()) +
                                         " characters not read (limit " + std::to_string(kMaxLinkLength) +
                                         ")");
        return;
    }
    std::map<std::string, std::string>& table = *S().deepLinkParameters;
    for (auto& [key, value] : ParseDeepLink(link)) table.try_emplace(key, std::move(value));
}

std::string DeepLinkManager::GetDeepLinkParameter(const std::string& key) {
    const auto& table = S().deepLinkParameters;
    if (!table) return "";
    const auto found = table->find(key);
    return found == table->end() ? "" : found->second;
}

std::map<std::string, std::string> DeepLinkManager::ParseDeepLink(std::string_view link) {
    std::map<std::string, std::string> pairs;
    if (link.size() > kMaxLinkLength) return pairs;
    const std::size_t start = link.find('?');
    if (start == std::string_view::npos) return pairs;
    std::string_view query = link.substr(start + 1);
    // "x?a,1?b,2" leaves "a,1"; without a second "?" the whole rest stays.
    query = query.substr(0, query.find('?'));
    while (pairs.size() < kMaxParameters) {
        const std::size_t slash = query.find('/');
        const std::string_view item = query.substr(0, slash);
        const std::size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            const std::string_view rest = item.substr(comma + 1);
            // "{level},{3},x" stores "level" with "3"; the third field is dropped.
            pairs.try_emplace(std::string(TrimBraces(item.substr(0, comma))),
                              std::string(TrimBraces(rest.substr(0, rest.find(',')))));
        }
        if (slash == std::string_view::npos) break;
        query.remove_prefix(slash + 1);
    }
    return pairs;
}

}  // namespace game
