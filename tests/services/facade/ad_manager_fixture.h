#pragma once
// The layer's ad manager over a scripted stand-in, on the manual clock, with readers of what it sent.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "sdk/recorder.h"
#include "services/facade/layer_managers.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {

// 60 frames a second.
class AdManagerFixture : public engine::testing::HeadlessRuntime {
  protected:
    AdManagerFixture() { engine::testing::AnalyticsReady(); }

    // The banner does not fill unless asked for, so the revenue reports of the other kinds stand alone.
    void Start(sdk::AdScript script, bool bannerFills = false) {
        if (!bannerFills) script.banner.fills = false;
        sdk::AdMediation::Current().SetScript(std::move(script));
        LayerManagers::InitializeAds();
        Tick(2);  // SDK ready, then the first loads
    }
    static AdManager& Ads() { return LayerManagers::AdManager(); }
    static const std::string& IntUnit() {
        return LayerManagers::AdManagerConfig().InterstitialAdUnits.at(0).id;
    }
    static const std::string& RewUnit() { return LayerManagers::AdManagerConfig().RewardedAdUnits.at(0).id; }
    void Wait(double seconds) { Tick(static_cast<int>(std::lround(seconds * 60))); }

    static std::vector<sdk::Record> Sdk(std::string_view call) {
        return sdk::Recorder::Current().Find(sdk::AdMediation::kSdk, call);
    }
    // The attribution events sent under a configured token.
    static std::vector<sdk::Record> Tracked(const std::string& token) {
        return sdk::Recorder::Current().Find(sdk::Attribution::kSdk, "trackEvent",
                                             sdk::Attribution::Fingerprint(token));
    }
    static const AppTrackingManagerConfig& Tokens() { return LayerManagers::AppTrackingManagerConfig(); }
    static std::string Text(const sdk::Record& r, std::string_view key) {
        const sdk::Value* v = r.params.Find(key);
        return v ? sdk::ValueText(*v) : "(none)";
    }
    // The analytics events of that name as the social back end received them.
    static std::vector<sdk::Record> Analytics(std::string_view name) {
        return sdk::Recorder::Current().Find("social", {}, name);
    }
};

}  // namespace game::testing
