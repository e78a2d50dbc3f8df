/*
 * Keeps the waiting grants in a map keyed by origin and listens to the ad facade for the end of
 * each rewarded video. Adopt fills an entry, Awaits looks it up, and Settle takes it out when a
 * result with the same origin arrives.
 */
#include "core/flow/rewarded_grants.h"

#include <map>
#include <utility>

#include "core/contracts/listener_order.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {

struct RewardedGrantsStatics {
    RewardedGrantsStatics() {
        // The ad facade's statics are made first, so they outlive this subscription.
        token = TL_AdUtility::OnRewardedAdWatched().Subscribe(
            contracts::order::kHandedOverRewardedGrants,
            [this](const std::string&, const std::string& from, AdResult result) { Settle(from, result); });
    }
    ~RewardedGrantsStatics() { TL_AdUtility::OnRewardedAdWatched().Unsubscribe(token); }
    RewardedGrantsStatics(const RewardedGrantsStatics&) = delete;
    RewardedGrantsStatics& operator=(const RewardedGrantsStatics&) = delete;

    void Settle(const std::string& from, AdResult result) {
        auto it = waiting.find(from);
        if (it == waiting.end()) return;
        // Taken out of the map before it runs, so a grant that hands over a new one for the same
        // origin does not lose it, and a repeated result finds nothing to pay.
        std::function<void()> grant = std::move(it->second);
        waiting.erase(it);
        // The entry is already gone here, so an end without REWARD drops the grant for good.
        if (result != AdResult::REWARD || !grant) return;
        engine::PrefsTransaction commit;
        grant();
    }

    std::map<std::string, std::function<void()>> waiting;
    engine::SubscriptionToken token;
};

RewardedGrantsStatics& S() {
    return engine::StaticState<RewardedGrantsStatics>();
}

}  // namespace

void RewardedGrants::Adopt(const std::string& origin, std::function<void()> grant) {
    S().waiting[origin] = std::move(grant);
}

bool RewardedGrants::Awaits(const std::string& origin) {
    return S().waiting.contains(origin);
}

}  // namespace game
