#pragma once
// The telemetry layer's built-in remote-configuration values, authored in content/Resources/RCDefault/. The
// interstitial show gap is the one that matters here: remote configuration may overwrite it for the run.
#include <vector>

namespace game {

class RCDefaultValues {
  public:
    static const std::vector<int>& InterstitialRequestGaps();
    static const std::vector<int>& RewardedRequestGaps();
    // Seconds between the close of one interstitial and the start of the next.
    static int InterstitialShowGap();
    static void SetInterstitialShowGap(int seconds);
    static bool IsMopubEnabled();
};

}  // namespace game
