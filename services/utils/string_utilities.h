#pragma once
// Dotted version comparison ("1.10" against "1.9") for the telemetry layer.
#include <string_view>

namespace game::services {

class StringUtilities {
  public:
    // Parts are compared as whole numbers, left to right; the first difference decides. When the
    // common parts are equal, the version with more parts counts as the greater, so "1.2" is less
    // than "1.2.0". A part that is not a whole number throws std::invalid_argument.
    static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
    static bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
};

}  // namespace game::services
