#include "core/flow/micro_game_manager.h"

#include "core/contracts/main_scene.h"
#include "core/contracts/screens.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/rewarded_grants.h"
#include "core/haptics/vibration_manager.h"
#include "core/ui/base_ui.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

void ShowToast(const std::string& message) {
    UIManager* ui = contracts::MainSceneUI();
    FeedbackUI* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr;
    if (toast) {
        toast->ShowFeedBackText(message);
    } else {
        engine::Debug::LogError("MicroGameManager: no feedback toast to show \"" + message + "\"");
    }
}

}  // namespace

MiniGameManager* MicroGameManager::MiniGame() const {
    return _miniGameManager.get();
}

std::string MicroGameManager::RewardedOrigin() const {
    return _rewardedOrigin;
}

// ---- activation and deactivation ----

void MicroGameManager::ActivateMicroGame(MiniGameManager* miniGameManager) {
    _miniGameManager = miniGameManager;
    if (!miniGameManager)
        engine::Debug::LogError("MicroGameManager: activated without a mini-game; its price is 0");
    _prize = miniGameManager ? miniGameManager->ObjectPrizeForRewardedObjectPopupWithMoney : 0;
    // Fixed here: a video asked for before a restart still answers to the same origin after it.
    _rewardedOrigin = (miniGameManager ? MiniGameTypeName(miniGameManager->GameType()) : std::string()) +
                      MicroGameTypeName(_microGameType);
    _timeScaleFromBefore = engine::Time::timeScale();
    engine::Time::SetTimeScale(_timeScale);
    OnJustBeforeMicroGameActivated();
    BeforeActivatedFinished.Raise();
    if (!Is2DGame) RenderSettingsOverride::Impose(*this);
    if (auto* salt = dynamic_cast<ISaltScripts*>(this)) {
        salt->Enable();
    } else {
        gameObject()->SetActive(true);
    }
    AddButtonHandlers();
    SetButtonsActive();
    TL_AdUtility::OnRewardedAdWatched().Subscribe(this, &MicroGameManager::OnRewardedAdWatched);
    if (_hideGamePanel) contracts::CloseHideableObjects(_showMoneyInPanel);
    OnJustAfterMicroGameActivated();
    AfterActivatedFinished.Raise();
    Started.Raise(this);
}

void MicroGameManager::DeActivateMicroGame(bool rewardedWatched) {
    OnJustBeforeMicroGameDeActivated();
    BeforeDeactivatedFinished.Raise();
    TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete",
                                                 {{"ScreenName", MicroGameTypeName(_microGameType)}}, true);
    gameObject()->SetActive(false);
    engine::Time::SetTimeScale(_timeScaleFromBefore);
    RemoveButtonHandlers();
    SetButtonsDeactive();
    TL_AdUtility::OnRewardedAdWatched().Unsubscribe(this, &MicroGameManager::OnRewardedAdWatched);
    if (_awaitsRewardedVideo) {
        // Its video is still on screen: what the player earns by it is granted when it answers.
        _awaitsRewardedVideo = false;
        // No level mark with it: the level may be over by the time the video answers.
        if (std::function<void()> grant = RewardedGrantAfterClose())
            RewardedGrants::Adopt(RewardedOrigin(), std::move(grant));
    }
    contracts::OpenHideableObjects();
    OnJustAfterMicroGameDeActivated();
    AfterDeactivatedFinished.Raise();
    Finished.Raise(this, rewardedWatched);
}

void MicroGameManager::HandleMicroGameClosing(bool rewardedWatched) {
    _isClosing = true;
    HandleMicroGameClosingInternal(rewardedWatched);
}

void MicroGameManager::HandleMicroGameClosingInternal(bool rewardedWatched) {
    DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::ForceMicroGameClosing(bool rewardedWatched) {
    if (_isClosing) return;
    _isClosing = true;
    DeActivateMicroGame(rewardedWatched);
}

void MicroGameManager::GrantOnce(const std::function<void()>& grant) {
    engine::PrefsTransaction commit;
    grant();
    if (_levelSlot) GameDataManager::SetMicroGamePaidThisLevel(*_levelSlot);
}

// ---- buttons ----

void MicroGameManager::ForEachButton(void (*apply)(engine::Button&)) const {
    for (const engine::Ref<engine::Button>* button : {&_rewardedButton, &_buyMoneyButton, &_noThanksButton})
        if (engine::Button* b = button->get()) apply(*b);
}

void MicroGameManager::SetButtonsActive() {
    ForEachButton([](engine::Button& b) { b.SetInteractable(true); });
}

void MicroGameManager::SetButtonsDeactive() {
    ForEachButton([](engine::Button& b) { b.SetInteractable(false); });
}

void MicroGameManager::AddButtonHandlers() {
    // Bound to this component, so a click after it is gone reaches nothing.
    auto bind = [this](engine::Ref<engine::Button>& button, void (MicroGameManager::*handler)()) {
        engine::Button* b = button.get();
        return b ? b->onClick.Subscribe([this, handler] { (this->*handler)(); }, this)
                 : engine::SubscriptionToken{};
    };
    _rewardedClick = bind(_rewardedButton, &MicroGameManager::OnRewardedPressed);
    _buyClick = bind(_buyMoneyButton, &MicroGameManager::OnBuyMoneyPressed);
    _noThanksClick = bind(_noThanksButton, &MicroGameManager::OnNoThanksClicked);
}

void MicroGameManager::RemoveButtonHandlers() {
    if (engine::Button* b = _rewardedButton.get()) b->onClick.Unsubscribe(_rewardedClick);
    if (engine::Button* b = _buyMoneyButton.get()) b->onClick.Unsubscribe(_buyClick);
    if (engine::Button* b = _noThanksButton.get()) b->onClick.Unsubscribe(_noThanksClick);
    _rewardedClick = _buyClick = _noThanksClick = {};
}

void MicroGameManager::OnRewardedPressed() {
    SetButtonsDeactive();
    HandleRewardedButtonEvent();
    if (TL_AdUtility::HasRewardedVideo()) {
        // The buttons stay disabled until the video's result arrives; a show that could not even
        // start sends none, so they come back at once.
        if (TL_AdUtility::ShowRewardedAd(RewardedOrigin(), "")) {
            _awaitsRewardedVideo = true;
            return;
        }
        SetButtonsActive();
        return;
    }
    ShowToast("No video available!");
    SetButtonsActive();
}

void MicroGameManager::OnRewardedAdWatched(const std::string& /*unitid*/, const std::string& from,
                                           AdResult result) {
    if (from != RewardedOrigin()) return;
    _awaitsRewardedVideo = false;
    SetButtonsActive();
    // The answer to a video asked for by an earlier micro-game of the same origin, which has gone
    // and handed its grant over: it is not this one's to grant, also when this one asked meanwhile
    // (its request met that video). One video pays once.
    if (RewardedGrants::Awaits(from)) return;
    if (result != AdResult::REWARD) return;
    GrantOnce([this] { DoOnRewardedAdWatched(); });
    if (_stayOpen) return;
    SetButtonsDeactive();
    HandleMicroGameClosing(true);
}

void MicroGameManager::OnBuyMoneyPressed() {
    HandleMoneyButtonEvent();
    if (!GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
    TL_AdUtility::ShowInterstitialAd("");
    VibrationManager::Vibrate(engine::HapticType::SoftImpact);
    // The money spent and what it buys are stored together or not at all.
    GrantOnce([this] {
        GameDataManager::OnSpendMoney(_prize);
        DoOnBoughtWithMoney();
    });
    if (_stayOpen) return;
    SetButtonsDeactive();
    HandleMicroGameClosing(true);
}

void MicroGameManager::OnNoThanksClicked() {
    HandleNoThanksButtonEvent();
    DoOnNoThanksClicked();
    if (_stayOpen) return;
    SetButtonsDeactive();
    HandleMicroGameClosing(false);
}

}  // namespace game
