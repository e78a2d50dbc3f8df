#pragma once
// How one ad show ended. A rewarded show ends with REWARD when the reward arrived before the ad
// closed and with NONE when it closed without one; an interstitial ends with CLOSE; a show that
// fails to display ends with ERROR.
namespace game {

enum class AdResult { NONE = 0, CLOSE = 1, ERROR = 2, REWARD = 3 };

}  // namespace game
