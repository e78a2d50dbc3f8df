/*
 * Each frame Play looks for an open popup host, resets its state when a new showing starts and
 * lets Choose wait, tap or decline. The consequence arrives separately, through the ad and level
 * events subscribed in the constructor. _awaitingOutcome links the two halves: a successful tap
 * sets it, and the first level event after that writes the line and clears it.
 */
#include "app/player/second_chance.h"

#include <random>

#include "app/player/scene_objects.h"
#include "core/data/game_types.h"
#include "core/flow/level_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "services/facade/tl_ad_utility.h"

namespace therapist {
namespace {

constexpr int kReadingFrames = 30;    // a person reads the offer before tapping
constexpr int kToastFrames = 45;      // and reads the toast before giving up on the video
constexpr double kWatchChance = 0.5;  // how often the player takes the video

const char* ResultName(game::AdResult result) {
    switch (result) {
        case game::AdResult::REWARD:
            return "rewarded";
        case game::AdResult::ERROR:
            return "failed to show";
        default:
            return "closed without reward";
    }
}

// False when the button is missing, does not answer or the tap is not accepted. Choose changes its
// state only on true, so a failed tap is tried again on a later frame.
bool Tap(const engine::Button* button) {
    return button && button->IsInteractable() && engine::TestInput::Tap(PathOf(button->gameObject()));
}

}  // namespace

SecondChancePlayer::SecondChancePlayer() {
    _subscriptions.Add(game::TL_AdUtility::OnRewardedAdWatched(),
                       [this](const std::string&, const std::string& from, game::AdResult result) {
                           // Kept as text until the level event arrives. Results for another game,
                           // or after the player has declined, are ignored.
                           if (_choice == Choice::Video && from == _game) _videoResult = ResultName(result);
                       });
    _subscriptions.Add(game::LevelManager::LevelRestarted(), [this] {
        if (_awaitingOutcome) Report("level restarted");
    });
    _subscriptions.Add(game::LevelManager::LevelSessionCompleted(), [this](const game::LevelResult& result) {
        if (_awaitingOutcome) Report(result.IsSuccessful ? "level won" : "level failed");
    });
}

game::RewardedOptionPopupUI* SecondChancePlayer::OpenPopup() {
    return FirstShown(_hosts, [](const game::RewardedOptionPopupUI& host) {
        // An open host without a variant is passed over, because Choose uses the variant's buttons
        // without a null check.
        return host.IsOpen() && host.CurrentVariant();
    });
}

bool SecondChancePlayer::Play(PlayerContext& context) {
    game::RewardedOptionPopupUI* popup = OpenPopup();
    if (!popup) {
        // Forgetting the host makes its next opening count as a new showing, even if it is the
        // same object. The choice stays, since Report still needs it.
        _popup = nullptr;
        return _awaitingOutcome;
    }
    if (popup != _popup.get()) {
        _popup = popup;
        _framesShown = 0;
        _choice = Choice::None;
        _framesSinceVideoTap = -1;
        _noVideo = false;
        _videoResult.reset();
        auto* mini = game::MiniGameSystemManager::CurrentMiniGameManager();
        _game = mini ? game::MiniGameTypeName(mini->GameType()) : "?";
        _variant = popup->PopupType == game::PopupTypes::SecondChanceSkipPopup ? "skip" : "retry";
        _awaitingOutcome = false;
    }
    // Frames with input still queued are not counted, so the waits in Choose run only while the
    // queue is empty.
    if (engine::TestInput::pending() == 0) Choose(*popup, context);
    return true;
}

void SecondChancePlayer::Choose(game::RewardedOptionPopupUI& popup, PlayerContext& context) {
    game::RewardedOptionPopupVariantUI* variant = popup.CurrentVariant();
    const engine::Button* video = variant->_retryButton.get();
    const engine::Button* noThanks = variant->_noThanksButton.get();
    if (_choice == Choice::None) {
        // The count comes last in the condition, so only frames with an answering video button add
        // to it; the 30th such frame goes on to the draw.
        if (!video || !video->IsInteractable() || ++_framesShown < kReadingFrames) return;
        const bool watch = std::bernoulli_distribution(kWatchChance)(context.random);
        if (watch ? Tap(video) : Tap(noThanks)) {
            _choice = watch ? Choice::Video : Choice::Declined;
            _framesSinceVideoTap = watch ? 0 : -1;
            _awaitingOutcome = true;
        }
        return;
    }
    // A video that was not there leaves the popup offering both buttons: the player declines.
    if (_choice == Choice::Video && _framesSinceVideoTap >= 0 && ++_framesSinceVideoTap > kToastFrames &&
        video && video->IsInteractable() && Tap(noThanks)) {
        // Reached at the earliest when the count passes 45, on the 46th counted frame after the
        // tap. _noVideo keeps this apart from a plain refusal in the report.
        _noVideo = true;
        _choice = Choice::Declined;
    }
}

void SecondChancePlayer::Report(const char* outcome) {
    std::string choice;
    if (_choice == Choice::Video)
        choice = "watches the video (" + _videoResult.value_or("no answer") + ")";
    else
        choice = _noVideo ? "no video available, declines" : "declines";
    // A temporary Transcript is enough because the waiting lines are shared by all its instances.
    Transcript{}.Line("second chance %s  %s popup  %s  %s", _game.c_str(), _variant.c_str(), choice.c_str(),
                      outcome);
    _awaitingOutcome = false;
}

}  // namespace therapist
