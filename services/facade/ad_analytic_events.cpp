/*
 * Maps ad events and request statuses to their analytics names, using the enumerator's number as
 * the index into a table.
 */
#include "services/facade/ad_analytic_events.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

// The order must follow the enumerators' numbers: AD_REW_START is 9 and sits at index 9.
constexpr std::array<const char*, 15> kEventNames{
    "AD_INT_REQ",        "AD_INT_SHOW",       "AD_INT_TIMEOUT", "AD_REW_REQ",   "AD_REW_SHOW",
    "AD_REW_TIMEOUT",    "AD_BANNER_REQ",     "AD_BANNER_SHOW", "AD_INT_START", "AD_REW_START",
    "AD_INT_START_FAIL", "AD_REW_START_FAIL", "AD_INT_OPP",     "AD_REW_OPP",   "AD_INT_EOPP"};
constexpr std::array<const char*, 5> kStatusNames{"NONE", "REQUESTING", "NO_FILL", "FILLED", "ERROR"};

}  // namespace

const char* AdAnalyticEventName(AdAnalyticEvents event) {
    // at throws std::out_of_range for a number beyond the table.
    return kEventNames.at(static_cast<std::size_t>(event));
}

const char* AdRequestStatusName(AdRequestStatus status) {
    return kStatusNames.at(static_cast<std::size_t>(status));
}

std::string AdEventName(AdAnalyticEvents event, AdRequestStatus status) {
    return std::string(AdAnalyticEventName(event)) + "_" + AdRequestStatusName(status);
}

}  // namespace game
