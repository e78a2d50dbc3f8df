#include "screens/level_end/x3_collect_popup_ui_variant.h"

#include "core/contracts/main_scene.h"
#include "core/data/game_data_manager.h"
#include "core/data/level_result.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {
void ShowToast(const std::string& message) {
    UIManager* ui = contracts::MainSceneUI();
    if (FeedbackUI* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr)
        toast->ShowFeedBackText(message);
}
}  // namespace

void x3CollectPopupUIVariant::Initialize(const std::any& parameters) {
    SubscribeToAnimEvents();
    if (engine::Button* button = _x3Button.get())
        button->onClick.Subscribe([this] { OnX3ButtonClicked(); }, this);
    if (engine::Button* button = _noThanksButton.get())
        button->onClick.Subscribe([this] { OnNoThanksButtonClicked(); }, this);
    const auto* result = std::any_cast<LevelResult>(&parameters);
    _score = result && result->MiniGame ? result->MiniGame->EndGameScore : 0;
    TL_AdUtility::OnRewardedAdWatched().Subscribe(this, &x3CollectPopupUIVariant::OnRewardedAdWatched);
}

void x3CollectPopupUIVariant::OnX3ButtonClicked() {
    if (!_clickEnabled) return;
    _clickEnabled = false;
    if (TL_AdUtility::HasRewardedVideo()) {
        TL_AdUtility::ShowRewardedAd(kRewardedOrigin, "");
    } else {
        ShowToast("No video available!");
        _clickEnabled = true;
    }
}

void x3CollectPopupUIVariant::OnNoThanksButtonClicked() {
    if (!_clickEnabled) return;
    // The screen is closing: a video started now would have its reward lost with the screen.
    _clickEnabled = false;
    SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnRewardedAdWatched(const std::string&, const std::string& from,
                                                  AdResult result) {
    if (from != kRewardedOrigin) return;
    // No mini-game runs while this screen shows, so the tripled score is credited to the player's
    // money directly; the screen then closes as after any other answer.
    if (result == AdResult::REWARD) GameDataManager::OnBonusGameScored(3 * _score);
    SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnAnimEventOccured(const std::string& eventName) {
    if (eventName != "OnDisableFinished") return;
    UnsubscribeFromAnimEvents();
    TL_AdUtility::OnRewardedAdWatched().Unsubscribe(this, &x3CollectPopupUIVariant::OnRewardedAdWatched);
    CloseCurrentPopup();
}

}  // namespace game
