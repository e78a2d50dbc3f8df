// Fuzz target of the deep-link parser: links are outside input, so no link may crash the parser, the
// table stays within its bound, and no key or value keeps a brace at either end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/deeplink/deep_link_manager.h"

namespace {

bool BracedAtAnEnd(const std::string& text) {
    return !text.empty() &&
           (text.front() == '{' || text.front() == '}' || text.back() == '{' || text.back() == '}');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view link(reinterpret_cast<const char*>(data), size);
    const auto pairs = game::DeepLinkManager::ParseDeepLink(link);
    if (pairs.size() > game::DeepLinkManager::kMaxParameters) std::abort();
    for (const auto& [key, value] : pairs)
        if (BracedAtAnEnd(key) || BracedAtAnEnd(value)) std::abort();
    return 0;
}
