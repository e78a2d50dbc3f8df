#pragma once
// The ad manager's analytics event names are made from these enumerations' value names: an error
// event is "{event}_{status}", for example "AD_INT_REQ_ERROR".
#include <string>

namespace game {

enum class AdAnalyticEvents {
    AD_INT_REQ = 0,
    AD_INT_SHOW = 1,
    AD_INT_TIMEOUT = 2,
    AD_REW_REQ = 3,
    AD_REW_SHOW = 4,
    AD_REW_TIMEOUT = 5,
    AD_BANNER_REQ = 6,
    AD_BANNER_SHOW = 7,
    AD_INT_START = 8,
    AD_REW_START = 9,
    AD_INT_START_FAIL = 10,
    AD_REW_START_FAIL = 11,
    AD_INT_OPP = 12,
    AD_REW_OPP = 13,
    AD_INT_EOPP = 14,
};

enum class AdRequestStatus { NONE = 0, REQUESTING = 1, NO_FILL = 2, FILLED = 3, ERROR = 4 };

const char* AdAnalyticEventName(AdAnalyticEvents event);
const char* AdRequestStatusName(AdRequestStatus status);
// "{event}_{status}".
std::string AdEventName(AdAnalyticEvents event, AdRequestStatus status);

}  // namespace game
