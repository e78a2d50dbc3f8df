#pragma once
// The grants of rewarded videos whose screen went before the video ended. A screen that asked for a
// video listens for its result while it is open; when it closes with the video still on screen it
// hands its grant over here, and the grant is made, as one stored change, when that video reports its
// reward (dropped at any other end). So a watched video pays once, whether or not its screen is still
// there to see the answer.
#include <functional>
#include <string>

namespace game {

class RewardedGrants {
  public:
    // Takes over the grant of the video asked for with `origin`. One video is on screen at a time, so
    // an origin has at most one grant waiting; a later hand-over for it replaces the earlier one.
    static void Adopt(const std::string& origin, std::function<void()> grant);
    // Whether a grant handed over for `origin` is still waiting for its video: a screen opened since
    // then with the same origin did not ask for that video, and its answer is not that screen's.
    static bool Awaits(const std::string& origin);
};

}  // namespace game
