/*
 * Turns ad events into transcript lines. The constructor subscribes to the mediation SDK for loads
 * and displays, and to the ad manager for the end of each show. The handlers share two fields: a
 * display raises _onScreen and the show's end lowers it, while a failed display stores only its
 * code. FailureText then takes that code when the show's end arrives as an error, so a failure is
 * printed once, with its cause.
 */
#include "app/ad_report.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/player/strategy.h"
#include "sdk/ad_mediation.h"
#include "services/analytics/user_properties.h"
#include "services/facade/ad_request_fill_data.h"
#include "services/facade/layer_managers.h"

namespace therapist {

namespace {

// Dollars as a person reads them: "0.0008", "0.012".
std::string Dollars(double value) {
    // With %g a value keeps six significant digits and turns to exponent form below 0.0001: 0.012
    // prints as "0.012", 0.00005 as "5e-05".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// "network <name>  revenue <dollars> <precision>", or "revenue undisclosed".
std::string FillText(const std::optional<game::AdRequestFillData>& fill) {
    if (!fill) return "no fill record";
    // A negative revenue means the amount is not known; zero is a real amount and prints as "0"
    // with its type.
    const std::string revenue =
        fill->rawRevenue < 0 ? std::string("undisclosed") : Dollars(fill->rawRevenue) + " " + fill->valueType;
    return "network " + fill->networkName + "  revenue " + revenue;
}

void Shown(const char* kind, const std::optional<game::AdRequestFillData>& fill) {
    // The strings behind both c_str() calls are temporaries that live until the end of this
    // statement, so the pointers stay valid while Line runs.
    Transcript{}.Line("ad %s shown  %s  lifetime value %s", kind, FillText(fill).c_str(),
                      game::UserProperties::TL_estLTV_ALL().c_str());
}

}  // namespace

std::string AdReport::FailureText() {
    // Taking the code also clears it, so it cannot be blamed for a later show. After code 3 the
    // first call gives "failed to show (code 3)"; a second call with no new failure gives the
    // repeated-request text.
    const std::optional<int> code = std::exchange(_displayErrorCode, std::nullopt);
    return code ? "failed to show (code " + std::to_string(*code) + ")"
                : "failed to show (a repeated request, dropped)";
}

AdReport::AdReport() {
    sdk::AdMediation& sdk = sdk::AdMediation::Current();
    _subscriptions.Add(sdk.InterstitialLoadFailed, [](const std::string&, int code) {
        Transcript{}.Line("ad interstitial not filled (code %d)", code);
    });
    _subscriptions.Add(sdk.RewardedAdLoadFailed, [](const std::string&, int code) {
        Transcript{}.Line("ad rewarded not filled (code %d)", code);
    });
    _subscriptions.Add(sdk.BannerLoadFailed, [](const std::string&, int code) {
        Transcript{}.Line("ad banner not filled (code %d)", code);
    });
    _subscriptions.Add(sdk.BannerLoaded, [](const std::string&, const sdk::AdInfo& info) {
        Transcript{}.Line(
            "ad banner shown  network %s  revenue %s", info.networkName.c_str(),
            info.revenue < 0 ? "undisclosed" : (Dollars(info.revenue) + " " + info.revenuePrecision).c_str());
    });
    // Nothing is printed here, because the show's end prints the line. The handler keeps `this`,
    // so the report must stay at its address while subscribed.
    _subscriptions.Add(sdk.InterstitialDisplayFailed,
                       [this](const std::string&, int code) { _displayErrorCode = code; });
    _subscriptions.Add(sdk.RewardedAdDisplayFailed,
                       [this](const std::string&, int code) { _displayErrorCode = code; });

    // On screen: its start has been accounted for, and its record is still the one of its load.
    game::AdManager& ads = game::LayerManagers::AdManager();
    _subscriptions.Add(sdk.InterstitialDisplayed, [this, &ads](const std::string&) {
        _onScreen = true;
        Shown("interstitial", ads.InterstitialFillData());
    });
    _subscriptions.Add(sdk.RewardedAdDisplayed, [this, &ads](const std::string&) {
        _onScreen = true;
        Shown("rewarded", ads.RewardedFillData());
    });
    _subscriptions.Add(ads.OnInterstitialShowEvent, [this](const std::string&, game::AdResult result) {
        _onScreen = false;
        // FailureText is called only for an error, since calling it uses up the stored code.
        const std::string end = result == game::AdResult::ERROR ? FailureText() : "closed";
        Transcript{}.Line("ad interstitial %s", end.c_str());
    });
    _subscriptions.Add(ads.OnRewardedVideoShowEvent, [this](const std::string&, const std::string& from,
                                                            game::AdResult result) {
        _onScreen = false;
        // Here the last case is the failure: a result that is neither REWARD nor NONE reads as an
        // error, whereas the interstitial treats whatever is not ERROR as closed.
        const std::string end = result == game::AdResult::REWARD ? "reward"
                                : result == game::AdResult::NONE ? "closed before the reward"
                                                                 : FailureText();
        Transcript{}.Line("ad rewarded for \"%s\": %s", from.c_str(), end.c_str());
    });
}

}  // namespace therapist
