#pragma once
// Reads the link that opened the application into a table of parameters, once per run. The link is
// outside input: its items are "{key},{value}" separated by "/" after the first "?"; a malformed item is
// skipped, a key keeps its first value, and the table is bounded in size however long the link is.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace game {

class DeepLinkManager {
  public:
    // Links longer than this are not read; at most this many pairs are kept.
    static constexpr std::size_t kMaxLinkLength = 4096;
    static constexpr std::size_t kMaxParameters = 64;

    // The first construction of a run creates the table and reads the opening link, or waits for the
    // first link to activate the application; later constructions do nothing.
    DeepLinkManager();

    // Reads `link` once; later links of the run are ignored.
    static void OnDeepLinkActivated(const std::string& link);
    // The value stored for `key`; "" when absent or before any table exists.
    static std::string GetDeepLinkParameter(const std::string& key);

    // The pairs of `link`, read as above (pure: the parser the manager uses).
    static std::map<std::string, std::string> ParseDeepLink(std::string_view link);
};

}  // namespace game
