#pragma once
// How the scripted player meets a second-chance popup (retry or skip, as the remote "ShowFailScreen"
// chose): it waits until the popup's buttons answer, then, as the seed decides, taps the video button
// or the no-thanks button. When a tapped video is not there (the toast says so and the popup stays),
// it declines. Once the popup's consequence is known (the level restarted, won or failed) the
// transcript names the game, the popup, the choice and the outcome in one line.
#include <optional>
#include <string>
#include <vector>

#include "app/player/strategy.h"
#include "engine/core/object.h"
#include "engine/core/subscription_set.h"

namespace game {
class RewardedOptionPopupUI;
}

namespace therapist {

class SecondChancePlayer {
  public:
    SecondChancePlayer();
    // Once a frame; true while a second-chance popup is open or its consequence is pending, when the
    // game's own strategy has nothing to do.
    bool Play(PlayerContext& context);

  private:
    enum class Choice { None, Video, Declined };
    void Choose(game::RewardedOptionPopupUI& popup, PlayerContext& context);
    void Report(const char* outcome);

    game::RewardedOptionPopupUI* OpenPopup();

    std::vector<engine::Ref<game::RewardedOptionPopupUI>> _hosts;
    engine::Ref<game::RewardedOptionPopupUI> _popup;  // the popup being met
    int _framesShown = 0;
    Choice _choice = Choice::None;
    int _framesSinceVideoTap = -1;
    bool _noVideo = false;
    std::string _game;     // the mini-game that asked for the second chance
    std::string _variant;  // "retry" or "skip"
    std::optional<std::string> _videoResult;
    bool _awaitingOutcome = false;
    engine::SubscriptionSet _subscriptions;
};

}  // namespace therapist
