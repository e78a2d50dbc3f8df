#pragma once
// Puts every ad of the run in the transcript: a load that found no ad, each banner loaded, each
// interstitial and rewarded video on screen (its network, announced revenue and the lifetime value with
// it), and how each show ended.
#include <optional>
#include <string>

#include "engine/core/subscription_set.h"

namespace therapist {

class AdReport {
  public:
    // Made before the layer starts its ad manager, so a failed display's code is known when the
    // manager reports the show's end.
    AdReport();

    // An interstitial or rewarded video covers the screen: from its display to its close.
    bool OnScreen() const { return _onScreen; }

  private:
    // The error of a failed display until its show's end is reported; none for a show that ended
    // with an error the SDK did not give (a repeated request the ad manager dropped).
    std::string FailureText();
    engine::SubscriptionSet _subscriptions;
    std::optional<int> _displayErrorCode;
    bool _onScreen = false;
};

}  // namespace therapist
