#include "sdk/ad_mediation.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "sdk/recorder.h"

namespace sdk {

namespace {

using Json = nlohmann::json;

struct Reader {
    std::string& error;
    bool ok = true;

    void Fail(const std::string& path, const char* what) {
        if (ok) error = path + ": " + what;
        ok = false;
    }
    void Bool(const Json& j, const char* key, const std::string& path, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_boolean()) return Fail(path + "." + key, "expected a bool");
        out = it->get<bool>();
    }
    void Int(const Json& j, const char* key, const std::string& path, int& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_number_integer()) return Fail(path + "." + key, "expected a whole number");
        out = it->get<int>();
    }
    void Delay(const Json& j, const char* key, const std::string& path, Latency& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        const std::string at = path + "." + key;
        if (!it->is_object()) return Fail(at, "expected an object");
        Int(*it, "frames", at, out.frames);
        if (auto s = it->find("seconds"); s != it->end()) {
            if (!s->is_number()) return Fail(at + ".seconds", "expected a number");
            out.seconds = s->get<double>();
        }
    }
    void Number(const Json& j, const char* key, const std::string& path, double& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_number()) return Fail(path + "." + key, "expected a number");
        out = it->get<double>();
    }
    void Text(const Json& j, const char* key, const std::string& path, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_string()) return Fail(path + "." + key, "expected a text");
        out = it->get<std::string>();
    }
    void Info(const Json& f, const std::string& at, AdInfo& info) {
        Text(f, "network", at, info.networkName);
        Text(f, "networkPlacement", at, info.networkPlacement);
        Number(f, "revenue", at, info.revenue);
        Text(f, "precision", at, info.revenuePrecision);
        Text(f, "waterfall", at, info.waterfallName);
        Text(f, "waterfallTest", at, info.waterfallTestName);
        Number(f, "latencyMillis", at, info.latencyMillis);
        double networkLatency = info.networkResponses.front().latencyMillis;
        Number(f, "networkLatencyMillis", at, networkLatency);
        info.networkResponses = {{info.networkName, networkLatency}};
    }
    void Timing(const Json& j, const std::string& path, RewardTiming& out) {
        auto it = j.find("reward");
        if (it == j.end()) return;
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        if (text == "beforeClose") {
            out = RewardTiming::BeforeClose;
        } else if (text == "afterClose") {
            out = RewardTiming::AfterClose;
        } else if (text == "never") {
            out = RewardTiming::Never;
        } else {
            Fail(path + ".reward", "expected \"beforeClose\", \"afterClose\" or \"never\"");
        }
    }
    void Banner(const Json& j, BannerFill& out) {
        auto it = j.find("banner");
        if (it == j.end()) return;
        const std::string at = "$.banner";
        if (!it->is_object()) return Fail(at, "expected an object");
        Bool(*it, "fills", at, out.fills);
        Int(*it, "loadErrorCode", at, out.loadErrorCode);
        Delay(*it, "loadLatency", at, out.loadLatency);
        Number(*it, "refreshSeconds", at, out.refreshSeconds);
        if (out.refreshSeconds < 0) Fail(at + ".refreshSeconds", "expected 0 or more");
        Info(*it, at, out.info);
    }
    void Fills(const Json& j, const char* key, std::vector<AdFill>& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        const std::string path = std::string("$.") + key;
        if (!it->is_array()) return Fail(path, "expected an array");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& f = (*it)[i];
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!f.is_object()) return Fail(at, "expected an object");
            AdFill fill;
            Bool(f, "fills", at, fill.fills);
            Int(f, "loadErrorCode", at, fill.loadErrorCode);
            Delay(f, "loadLatency", at, fill.loadLatency);
            Bool(f, "displayFails", at, fill.displayFails);
            Int(f, "displayErrorCode", at, fill.displayErrorCode);
            Delay(f, "showDuration", at, fill.showDuration);
            Timing(f, at, fill.reward);
            Info(f, at, fill.info);
            out.push_back(fill);
        }
    }
};

// The code a real SDK reports when asked to show an ad that is not loaded.
constexpr int kNotReadyErrorCode = -24;

}  // namespace

std::optional<AdScript> AdScript::FromJson(const nlohmann::json& json, std::string& error) {
    Reader read{error};
    if (!json.is_object()) {
        read.Fail("$", "expected an object");
        return std::nullopt;
    }
    AdScript script;
    read.Delay(json, "initLatency", "$", script.initLatency);
    read.Banner(json, script.banner);
    read.Fills(json, "interstitial", script.interstitial);
    read.Fills(json, "rewarded", script.rewarded);
    if (!read.ok) return std::nullopt;
    return script;
}

AdMediation& AdMediation::Current() {
    return engine::StaticState<AdMediation>();
}

void AdMediation::ShowMediationDebugger() {
    Recorder::Current().Add(kSdk, "showMediationDebugger", "");
}

void AdMediation::SetCreativeDebuggerEnabled(bool enabled) {
    Recorder::Current().Add(kSdk, "setCreativeDebuggerEnabled", "", {{"enabled", enabled}});
}

AdMediation::Format AdMediation::Interstitials() {
    return {"Interstitial",
            &_script.interstitial,
            "INTER",
            &InterstitialLoaded,
            &InterstitialLoadFailed,
            &InterstitialDisplayed,
            &InterstitialDisplayFailed,
            &InterstitialHidden,
            nullptr,
            &InterstitialRevenuePaid,
            &_nextInterstitialFill,
            &_interstitials};
}

AdMediation::Format AdMediation::Rewarded() {
    return {"RewardedAd",
            &_script.rewarded,
            "REWARDED",
            &RewardedAdLoaded,
            &RewardedAdLoadFailed,
            &RewardedAdDisplayed,
            &RewardedAdDisplayFailed,
            &RewardedAdHidden,
            &RewardedAdReceivedReward,
            &RewardedAdRevenuePaid,
            &_nextRewardedFill,
            &_rewarded};
}

void AdMediation::Initialize(std::string_view /*sdkKey*/, const std::vector<std::string>& adUnitIds) {
    // Neither the key nor the unit ids are recorded: they are settings, kept out of every output.
    Recorder::Current().Add(kSdk, "initialize", "", {{"adUnitCount", static_cast<int>(adUnitIds.size())}});
    SimClock::Current().Deliver(_script.initLatency, [this] {
        _initialized = true;
        SdkInitialized.Raise();
    });
}

void AdMediation::CreateBanner(std::string_view adUnitId, BannerPosition /*position*/) {
    Recorder::Current().Add(kSdk, "createBanner", "BottomCenter");
    LoadBanner(std::string(adUnitId), ++_bannerGeneration);
}

void AdMediation::LoadBanner(const std::string& unit, int generation) {
    BannerFill fill = _script.banner;
    fill.info.adUnitId = unit;
    fill.info.format = "BANNER";
    SimClock::Current().Deliver(fill.loadLatency, [this, unit, generation, fill] {
        if (generation != _bannerGeneration) return;  // destroyed or created anew since
        if (fill.fills) {
            BannerLoaded.Raise(unit, fill.info);
            BannerRevenuePaid.Raise(unit, fill.info);
        } else {
            BannerLoadFailed.Raise(unit, fill.loadErrorCode);
        }
        if (fill.refreshSeconds > 0 && generation == _bannerGeneration)
            SimClock::Current().Deliver({0, fill.refreshSeconds},
                                        [this, unit, generation] { LoadBanner(unit, generation); });
    });
}

void AdMediation::SetBannerBackgroundColor(std::string_view /*adUnitId*/, engine::Color color) {
    namespace inv = engine::invariant;
    const std::string text = inv::ToString(color.r) + "," + inv::ToString(color.g) + "," +
                             inv::ToString(color.b) + "," + inv::ToString(color.a);
    Recorder::Current().Add(kSdk, "setBannerBackgroundColor", "", {{"color", text}});
}

void AdMediation::ShowBanner(std::string_view /*adUnitId*/) {
    Recorder::Current().Add(kSdk, "showBanner", "");
}

void AdMediation::HideBanner(std::string_view /*adUnitId*/) {
    Recorder::Current().Add(kSdk, "hideBanner", "");
}

void AdMediation::DestroyBanner(std::string_view /*adUnitId*/) {
    Recorder::Current().Add(kSdk, "destroyBanner", "");
    ++_bannerGeneration;
}

void AdMediation::LoadInterstitial(std::string_view adUnitId) {
    Load(Interstitials(), adUnitId);
}
void AdMediation::LoadRewardedAd(std::string_view adUnitId) {
    Load(Rewarded(), adUnitId);
}
bool AdMediation::IsInterstitialReady(std::string_view adUnitId) const {
    return IsReady(_interstitials, adUnitId);
}
bool AdMediation::IsRewardedAdReady(std::string_view adUnitId) const {
    return IsReady(_rewarded, adUnitId);
}
void AdMediation::ShowInterstitial(std::string_view adUnitId, std::string_view placement) {
    Show(Interstitials(), adUnitId, placement);
}
void AdMediation::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    Show(Rewarded(), adUnitId, placement);
}

bool AdMediation::IsReady(const std::map<std::string, std::optional<AdFill>, std::less<>>& ads,
                          std::string_view unit) {
    auto it = ads.find(unit);
    return it != ads.end() && it->second.has_value();
}

void AdMediation::Load(const Format& format, std::string_view adUnitId) {
    Recorder::Current().Add(kSdk, std::string("load") + std::string(format.name), "");
    std::vector<AdFill>& fills = *format.script;
    AdFill fill;
    if (!fills.empty()) fill = fills[std::min(*format.nextFill, fills.size() - 1)];
    ++*format.nextFill;
    fill.info.adUnitId = std::string(adUnitId);
    fill.info.format = std::string(format.formatText);
    SimClock::Current().Deliver(fill.loadLatency, [format, unit = std::string(adUnitId), fill] {
        if (!fill.fills) {
            format.loadFailed->Raise(unit, fill.loadErrorCode);
            return;
        }
        (*format.loadedAds)[unit] = fill;
        format.loaded->Raise(unit, fill.info);
    });
}

void AdMediation::Show(const Format& format, std::string_view adUnitId, std::string_view placement) {
    Recorder::Current().Add(kSdk, std::string("show") + std::string(format.name), placement);
    // Like a real SDK, the ad stays ready until it is on screen (or has failed to get there).
    SimClock::Current().Deliver(
        {}, [format, unit = std::string(adUnitId), placement = std::string(placement)] {
            auto ad = format.loadedAds->find(unit);
            if (ad == format.loadedAds->end() || !ad->second) {
                format.displayFailed->Raise(unit, kNotReadyErrorCode);
                return;
            }
            const AdFill fill = *ad->second;
            ad->second.reset();  // used up; the game loads the next one
            if (fill.displayFails) {
                format.displayFailed->Raise(unit, fill.displayErrorCode);
                return;
            }
            format.displayed->Raise(unit);
            AdInfo paid = fill.info;
            paid.placement = placement;
            format.revenuePaid->Raise(unit, paid);
            SimClock::Current().Deliver(fill.showDuration, [format, unit, fill] {
                const bool rewards = format.reward && fill.reward != RewardTiming::Never;
                if (rewards && fill.reward == RewardTiming::BeforeClose) format.reward->Raise(unit);
                format.hidden->Raise(unit);
                if (rewards && fill.reward == RewardTiming::AfterClose) format.reward->Raise(unit);
            });
        });
}

}  // namespace sdk
