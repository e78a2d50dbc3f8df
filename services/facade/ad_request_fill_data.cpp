/*
 * Copies one SDK ad record into the fields that the reports use and derives the numeric codes and
 * amounts from them. The constructor cleans the network name and the revenue once; the const
 * methods then compute from the stored fields at each call, so a changed field shows at once.
 */
#include "services/facade/ad_request_fill_data.h"

#include <cmath>

#include "engine/core/log.h"

namespace game {

namespace {

std::string LowerInvariant(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

double CheckedRevenue(double revenue, const std::string& network) {
    if (revenue == -1) return -1;  // the network does not disclose it
    if (std::isfinite(revenue) && revenue >= 0 && revenue <= AdRequestFillData::kMaxRevenuePerAd)
        return revenue;
    engine::Debug::LogError("AdRequestFillData: refused the revenue " + std::to_string(revenue) +
                            " announced by " + network + "; it counts as unknown");
    return -1;
}

}  // namespace

AdRequestFillData::AdRequestFillData(const sdk::AdInfo& info) : AdInfo(info) {
    currency = "USD";
    format = info.format;
    responseTime = static_cast<float>(info.latencyMillis);
    networkName = LowerInvariant(info.networkName);
    for (const sdk::AdNetworkResponse& response : info.networkResponses) {
        // Compares the SDK's own spellings, not the lowercased member. The first match wins;
        // without one the time stays -1.
        if (response.networkName == info.networkName) {
            networkResponseTime = static_cast<float>(response.latencyMillis);
            break;
        }
    }
    networkPlacement = info.networkPlacement;
    waterfallName = info.waterfallName;
    waterfallTestName = info.waterfallTestName;
    // Needs networkName set above, for the error text.
    rawRevenue = CheckedRevenue(info.revenue, networkName);
    valueType = info.revenuePrecision;
}

int AdRequestFillData::precision() const {
    if (valueType == "publisher_defined") return 0;
    if (valueType == "exact") return 1;
    if (valueType == "estimated") return 2;
    return 3;
}

double AdRequestFillData::estValue() const {
    const int p = precision();
    // An "estimated" ad of 0.02 therefore gives _parsedEstValue, while an "exact" one gives 0.02.
    return p == 1 || p == 3 ? rawRevenue : _parsedEstValue;
}

int AdRequestFillData::undisclosed() const {
    return networkName.find("facebook") != std::string::npos && rawRevenue == -1 ? 1 : 0;
}

int AdRequestFillData::revenue() const {
    // 0.0125 dollars become 1250; the unknown mark -1 becomes -100000.
    return static_cast<int>(std::lround(static_cast<float>(rawRevenue * 100000)));
}

}  // namespace game
