/*
 * Orders dotted versions by splitting each into whole numbers and comparing the lists; both public
 * tests read only the sign of CompareVersions, so equal versions pass both.
 */
#include "services/utils/string_utilities.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace game::services {

namespace {
// Gives at least one part, since a text without a dot is itself a part: "1.10" becomes {1, 10}.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        // With no dot left, npos as the length takes the rest of the text.
        const std::string_view text =
            version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        const auto number = engine::invariant::ParseInt(text);
        if (!number) {
            throw std::invalid_argument("version \"" + std::string(version) + "\": part \"" +
                                        std::string(text) + "\" is not a whole number");
        }
        parts.push_back(*number);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Negative when `a` is the lesser version, positive when the greater, 0 when equal.
int CompareVersions(std::string_view a, std::string_view b) {
    // Both texts are parsed in full first, so "2.x" against "1.0" throws although the first parts
    // already differ.
    const std::vector<int> left = VersionParts(a);
    const std::vector<int> right = VersionParts(b);
    const std::size_t common = std::min(left.size(), right.size());
    // For "1.10" against "1.9", 10 beats 9 and the result is 1, where comparing characters would
    // say the opposite.
    for (std::size_t i = 0; i < common; ++i)
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    return left.size() == right.size() ? 0 : left.size() < right.size() ? -1 : 1;
}
}  // namespace

bool StringUtilities::IsVersionGreaterThanOrEqual(std::string_view thisVersion,
                                                  std::string_view fromVersion) {
    return CompareVersions(thisVersion, fromVersion) >= 0;
}

bool StringUtilities::IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
    return CompareVersions(thisVersion, fromVersion) <= 0;
}

}  // namespace game::services
