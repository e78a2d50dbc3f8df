/*
 * Turns button presses and animation events into one reported choice. Initialize wires the
 * handlers and starts the opening animation, whose end enables the buttons. Retry reports at once,
 * while declining plays the closing animation and reports at its end. _choiceMade blocks any
 * second choice, and _selectedOption tells the end of the closing animation whether a decline is
 * to be reported.
 */
#include "screens/second_chance/rewarded_option_popup_variant_ui.h"

#include "core/contracts/main_scene.h"
#include "core/data/game_config.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/core/log.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

// Called by the popup after opening. The handlers are in place before the trigger is set, so no
// event of the animation is missed.
void RewardedOptionPopupVariantUI::Initialize() {
    if (engine::Button* button = _retryButton.get())
        button->onClick.Subscribe(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
    if (engine::Button* button = _noThanksButton.get())
        button->onClick.Subscribe(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Subscribe(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
    SetButtonsEnabled(false);
    _selectedOption = 0;
    _choiceMade = false;
    SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& eventName) {
    if (eventName == "OnEnableFinished") {
        // A choice made before the opening animation ends must not be followed by live buttons.
        if (!_choiceMade) SetButtonsEnabled(true);
    } else if (eventName == "CountdownEnded") {
        // Takes the same path as a press, so a countdown that runs out sends the decline event
        // too.
        OnNoThanksClicked();
    } else if (eventName == "OnDisableFinished") {
        RemoveHandlers();
        // Retry never sets this to 1, but it has already removed the handlers, so it does not end
        // up in the error branch.
        if (_selectedOption == 1) {
            NoThanksButtonClicked.Raise();
        } else {
            engine::Debug::LogError("RewardedOptionPopupVariantUI: closed before any choice was made");
        }
    }
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
    engine::Button* button = _retryButton.get();
    // A missing button counts as enabled, so the method can still be called directly.
    if (_choiceMade || (button && !button->interactable())) return;
    if (!TL_AdUtility::HasRewardedVideo()) {
        UIManager* ui = contracts::MainSceneUI();
        if (FeedbackUI* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr)
            toast->ShowFeedBackText("No video available!");
        // Leaves before _choiceMade is set: the player can try again or decline, and the countdown
        // can still decline.
        return;
    }
    _choiceMade = true;
    SetButtonsEnabled(false);
    SendRewButtonEvent();
    // From here neither the countdown nor a closing animation is heard. The event is raised last,
    // since its listener may close the popup.
    RemoveHandlers();
    RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
    // A press during the closing animation, or the countdown ending after a choice, does nothing.
    if (_choiceMade) return;
    _choiceMade = true;
    SetButtonsEnabled(false);
    SendNoThanksButtonEvent();
    // The handlers stay attached here, because OnDisableFinished is still needed to raise the
    // decline.
    _selectedOption = 1;
    SetTrigger("Close");
}

void RewardedOptionPopupVariantUI::SendChoiceEvent(const char* eventName) {
    AnalyticsParameters parameters;
    parameters.Set("m_LevelDuration", MiniGameSystemManager::GetGameplayTime(true, false));
    TL_AnalyticsUtility::SendEventWithParameters(eventName, std::move(parameters), true);
}

void RewardedOptionPopupVariantUI::SetButtonsEnabled(bool enabled) {
    if (engine::Button* button = _retryButton.get()) button->SetInteractable(enabled);
    if (engine::Button* button = _noThanksButton.get()) button->SetInteractable(enabled);
}

void RewardedOptionPopupVariantUI::RemoveHandlers() {
    if (engine::Button* button = _retryButton.get())
        button->onClick.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
    if (engine::Button* button = _noThanksButton.get())
        button->onClick.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Unsubscribe(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
}

void RewardedOptionPopupVariantUI::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

}  // namespace game
