/*
 * Plays an ad SDK's part from a script, without fetching any ads. FromJson builds the script,
 * calls are noted in the Recorder, and results arrive later as events through SimClock.
 * Interstitials and rewarded ads share Load and Show, which work on a Format of pointers to that
 * kind's script, events, counter and loaded ads. A loaded ad stays in its map until Show uses it
 * up. Banners follow their own path, where a generation number tells current callbacks from
 * outdated ones.
 */
#include "sdk/ad_mediation.h"

#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "sdk/recorder.h"
#include "sdk/script_reader.h"

namespace sdk {

namespace {

using Json = nlohmann::json;

// {"frames": n, "seconds": s}, both 0 or more.
void ReadLatency(ScriptReader& parent, const char* key, Latency& out) {
    const Json* json = parent.Object(key);
    // With no object to read, `out` keeps the latency it came with.
    if (!json) return;
    ScriptReader read(parent, *json, parent.At(key));
    read.Int("frames", out.frames, 0, ScriptReader::kMaxInt);
    read.Number("seconds", out.seconds, 0);
    read.Finish();
}

void ReadInfo(ScriptReader& read, AdInfo& info) {
    read.Text("network", info.networkName);
    read.Text("networkPlacement", info.networkPlacement);
    read.Number("revenue", info.revenue);
    read.Text("precision", info.revenuePrecision);
    read.Text("waterfall", info.waterfallName);
    read.Text("waterfallTest", info.waterfallTestName);
    read.Number("latencyMillis", info.latencyMillis, 0);
    // front() requires an entry, so a default AdInfo has to come with at least one network
    // response.
    double networkLatency = info.networkResponses.front().latencyMillis;
    read.Number("networkLatencyMillis", networkLatency, 0);
    // Rebuilt after the network name has been read, so that the single response carries the same
    // name as the ad.
    info.networkResponses = {{info.networkName, networkLatency}};
}

void ReadTiming(ScriptReader& read, RewardTiming& out) {
    const Json* value = read.Take("reward");
    if (!value) return;
    const std::string text = value->is_string() ? value->get<std::string>() : "";
    if (text == "beforeClose") {
        out = RewardTiming::BeforeClose;
    } else if (text == "afterClose") {
        out = RewardTiming::AfterClose;
    } else if (text == "never") {
        out = RewardTiming::Never;
    } else {
        read.Fail(read.At("reward"), "expected \"beforeClose\", \"afterClose\" or \"never\"");
    }
}

void ReadBanner(ScriptReader& parent, BannerFill& out) {
    const Json* json = parent.Object("banner");
    if (!json) return;
    ScriptReader read(parent, *json, parent.At("banner"));
    read.Bool("fills", out.fills);
    read.Int("loadErrorCode", out.loadErrorCode, ScriptReader::kMinInt, ScriptReader::kMaxInt);
    ReadLatency(read, "loadLatency", out.loadLatency);
    read.Number("refreshSeconds", out.refreshSeconds, 0);
    ReadInfo(read, out.info);
    read.Finish();
}

void ReadFills(ScriptReader& parent, const char* key, std::vector<AdFill>& out) {
    const Json* json = parent.Array(key);
    if (!json) return;
    // Checks the parent before every entry, so no further entries are read once it reports an
    // error.
    for (std::size_t i = 0; i < json->size() && parent.ok(); ++i) {
        // The index goes into the path so that an error points at its entry; the second one ends
        // in "[1]".
        ScriptReader read(parent, (*json)[i], parent.At(key) + "[" + std::to_string(i) + "]");
        AdFill fill;
        read.Bool("fills", fill.fills);
        read.Int("loadErrorCode", fill.loadErrorCode, ScriptReader::kMinInt, ScriptReader::kMaxInt);
        ReadLatency(read, "loadLatency", fill.loadLatency);
        read.Bool("displayFails", fill.displayFails);
        read.Int("displayErrorCode", fill.displayErrorCode, ScriptReader::kMinInt, ScriptReader::kMaxInt);
        ReadLatency(read, "showDuration", fill.showDuration);
        ReadTiming(read, fill.reward);
        ReadInfo(read, fill.info);
        // An entry that did not read properly is left out of the list.
        if (read.Finish()) out.push_back(fill);
    }
}

// The code a real SDK reports when asked to show an ad that is not loaded.
constexpr int kNotReadyErrorCode = -24;

}  // namespace

// Returns a script only if the whole document was read without a failure; otherwise the result is
// empty and a partly filled script is dropped.
std::optional<AdScript> AdScript::FromJson(const nlohmann::json& json, std::string& error) {
    ScriptReader read(json, "$", error);
    AdScript script;
    ReadLatency(read, "initLatency", script.initLatency);
    ReadBanner(read, script.banner);
    ReadFills(read, "interstitial", script.interstitial);
    ReadFills(read, "rewarded", script.rewarded);
    if (!read.Finish()) return std::nullopt;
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

// Collects what Load and Show need for interstitials. The pointers lead into this object, so a
// Format is valid only as long as the object is. The null entry is the reward event, which
// interstitials do not have.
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

// The rewarded counterpart, with its own fill counter and ad map, so loading one kind does not
// advance the script of the other.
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
        // Set before the event, so a listener already finds the SDK initialised.
        _initialized = true;
        SdkInitialized.Raise();
    });
}

void AdMediation::CreateBanner(std::string_view adUnitId, BannerPosition /*position*/) {
    Recorder::Current().Add(kSdk, "createBanner", "BottomCenter");
    // The new generation outdates callbacks of an earlier banner: after a step from 1 to 2, a load
    // still waiting with 1 returns without raising anything.
    LoadBanner(std::string(adUnitId), ++_bannerGeneration);
}

void AdMediation::LoadBanner(const std::string& unit, int generation) {
    BannerFill fill = _script.banner;
    fill.info.adUnitId = unit;
    fill.info.format = "BANNER";
    // Works on copies of the unit and the fill, because the caller's string_view may no longer be
    // valid when the result is delivered.
    SimClock::Current().Deliver(fill.loadLatency, [this, unit, generation, fill] {
        if (generation != _bannerGeneration) return;  // destroyed or created anew since
        if (fill.fills) {
            BannerLoaded.Raise(unit, fill.info);
            BannerRevenuePaid.Raise(unit, fill.info);
        } else {
            BannerLoadFailed.Raise(unit, fill.loadErrorCode);
        }
        // The generation is checked again because a listener to the events above may have
        // destroyed or recreated the banner. The refresh follows a failed load too. It keeps the
        // same generation and counts from this result, so 30 s of refresh and 2 s of load latency
        // put 32 s between results.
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
    // Only recorded: loads and refreshes go on while the banner is hidden.
    Recorder::Current().Add(kSdk, "hideBanner", "");
}

void AdMediation::DestroyBanner(std::string_view /*adUnitId*/) {
    Recorder::Current().Add(kSdk, "destroyBanner", "");
    // Stops the pending load and the refresh chain, since their callbacks still carry the old
    // number.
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
    // Both checks are needed, because a shown ad leaves its unit in the map with an empty
    // optional.
    auto it = ads.find(unit);
    return it != ads.end() && it->second.has_value();
}

void AdMediation::Load(const Format& format, std::string_view adUnitId) {
    Recorder::Current().Add(kSdk, std::string("load") + std::string(format.name), "");
    std::vector<AdFill>& fills = *format.script;
    AdFill fill;
    // Takes the fills in order and then repeats the last one: with two entries, four loads use 0,
    // 1, 1 and 1. An empty script gives a default AdFill.
    if (!fills.empty()) fill = fills[std::min(*format.nextFill, fills.size() - 1)];
    // Counts every load of this kind, whichever unit asks and whether or not it will fill.
    ++*format.nextFill;
    fill.info.adUnitId = std::string(adUnitId);
    fill.info.format = std::string(format.formatText);
    // Copies the Format and owns the unit string, as both locals are gone when the load is
    // delivered.
    SimClock::Current().Deliver(fill.loadLatency, [format, unit = std::string(adUnitId), fill] {
        if (!fill.fills) {
            // A failed load leaves the map alone, so an ad loaded earlier for this unit remains
            // ready.
            format.loadFailed->Raise(unit, fill.loadErrorCode);
            return;
        }
        (*format.loadedAds)[unit] = fill;
        // Raised after the ad is stored, so a listener finds it ready and may show it straight
        // away.
        format.loaded->Raise(unit, fill.info);
    });
}

void AdMediation::Show(const Format& format, std::string_view adUnitId, std::string_view placement) {
    Recorder::Current().Add(kSdk, std::string("show") + std::string(format.name), placement);
    // Like a real SDK, the ad stays ready until it is on screen (or has failed to get there).
    SimClock::Current().Deliver(
        {}, [format, unit = std::string(adUnitId), placement = std::string(placement)] {
            // Looked up on delivery rather than in the call, so of two shows queued for one loaded
            // ad the second reports that it is not ready.
            auto ad = format.loadedAds->find(unit);
            if (ad == format.loadedAds->end() || !ad->second) {
                format.displayFailed->Raise(unit, kNotReadyErrorCode);
                return;
            }
            // Copied because the next line empties the slot. Emptying it before any event is
            // raised also means that an ad stored by a later load is not wiped here.
            const AdFill fill = *ad->second;
            ad->second.reset();  // used up; the game loads the next one
            // The ad is used up even when it fails to display, and no hidden event follows.
            if (fill.displayFails) {
                format.displayFailed->Raise(unit, fill.displayErrorCode);
                return;
            }
            format.displayed->Raise(unit);
            // The placement belongs to this showing, so it goes into a copy that only the revenue
            // event receives.
            AdInfo paid = fill.info;
            paid.placement = placement;
            format.revenuePaid->Raise(unit, paid);
            SimClock::Current().Deliver(fill.showDuration, [format, unit, fill] {
                // The null reward event keeps interstitials from paying out, whatever timing their
                // script gives.
                const bool rewards = format.reward && fill.reward != RewardTiming::Never;
                // With BeforeClose the order is reward, then hidden; with AfterClose it is hidden,
                // then reward. Listeners must cope with both.
                if (rewards && fill.reward == RewardTiming::BeforeClose) format.reward->Raise(unit);
                format.hidden->Raise(unit);
                if (rewards && fill.reward == RewardTiming::AfterClose) format.reward->Raise(unit);
            });
        });
}

}  // namespace sdk
