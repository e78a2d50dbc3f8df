#pragma once
// What the mediation SDK said about one loaded (or, for banners, paid) ad: who filled it, from which
// waterfall, how fast, and the revenue it announced with what precision. The ad manager keeps one per
// kind and reports an ad's start with it.
#include <optional>
#include <string>

#include "sdk/ad_mediation.h"

namespace game {

class AdRequestFillData {
  public:
    // Above this an announced revenue for one ad is not believed (US dollars).
    static constexpr double kMaxRevenuePerAd = 100;

    // The defaults: "na" texts, -1 times and revenue.
    AdRequestFillData() = default;
    // The SDK's values copied in; a revenue that is not a number, absurd, or negative other than the
    // undisclosed mark -1 is refused with an error and stays -1.
    explicit AdRequestFillData(const sdk::AdInfo& info);

    std::string currency = "na";
    std::string format;
    bool readyToUse = false;
    float responseTime = -1;
    float networkResponseTime = -1;
    std::string networkPlacement = "na";
    std::string waterfallName;
    std::string waterfallTestName;
    std::optional<sdk::AdInfo> AdInfo;
    double rawRevenue = -1;
    float _parsedEstValue = -1;
    std::string networkName = "na";
    std::string valueType = "na";
    int formatIssue = 0;

    // "publisher_defined" 0, "exact" 1, "estimated" 2, anything else 3.
    int precision() const;
    // The revenue when it counts as an estimate of the ad's value (precision 1 or 3), else -1.
    double estValue() const;
    // 1 for a network named like "facebook" that announced no revenue.
    int undisclosed() const;
    bool isUndisclosed() const { return undisclosed() == 1; }
    bool isExact() const { return precision() == 1; }
    // The revenue in units of 1/100000 dollar, rounded.
    int revenue() const;
};

}  // namespace game
