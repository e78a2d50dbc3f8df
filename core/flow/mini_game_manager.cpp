/*
 * Drives a mini-game through its phases and turns its reports into events and analytics. A caller
 * steps through activation and deactivation, with the subclass's hooks running inside each phase.
 * FinishMiniGame stores the result and parameters that VanishMinigame later hands on, and
 * schedules the delayed closing event. The second-chance answers, whether from the ad or the
 * refusal, meet in one path that closes the popup and then ends in a finish or a restart. The
 * finished flag links the two: it blocks repeated finishes and late popups until a restart clears
 * it.
 */
#include "core/flow/mini_game_manager.h"

#include <algorithm>
#include <cctype>

#include "core/contracts/main_scene.h"
#include "core/contracts/screens.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/tween/ltween_extension.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "services/facade/tl_ad_utility.h"

namespace game {

namespace {

// The whole delay after a loss, but only a lower bound after a win, where FinishMiniGame may
// lengthen it.
constexpr float kSecondChanceFinishDelay = 0.01f;
constexpr float kEndScoreFeedbackLead = 0.5f;

// Ignores case, so a scene named "Game" or "GAME" matches as well.
bool ActiveSceneIsGame() {
    std::string name = engine::Runtime::Current().scenes().activeScene().name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "game";
}

// Adds the caller's pairs after the base's, never replacing a key the base set.
void AddWithoutReplacing(MiniGameManager::Parameters& into, const MiniGameManager::Parameters& from) {
    for (const auto& [key, value] : from) into.AddIfAbsent(key, value);
}

}  // namespace

// ---- phases ----

void MiniGameManager::BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted) {
    _stageIndex = 0;
    _isRestarted = restarted;
    // The subscription only reports later changes, so the handler is also called directly for the
    // current selection. AfterDeactivateMinigame removes the subscription.
    GameDataManager::SelectedObjectChanged().Subscribe(this, &MiniGameManager::HandleRewardedObject);
    HandleRewardedObject();
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    HandleCustomizableCharacter();
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    BeforeActivatedFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterActivationMiniGame() {
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    // Activated before the hook, so the subclass's code there runs on an active object.
    gameObject()->SetActive(true);
    OnJustAfterMiniGameActivated();
    HandleCustomizableCharacter();
    AfterActivatedFinished.Raise();
    // In a scene with another name the mini-game still activates, but these two calls are skipped.
    if (ActiveSceneIsGame()) {
        contracts::OnMiniGameStartedWithHideRestartOption();
        contracts::OpenHideableObjects();
    }
}

void MiniGameManager::VanishMinigame() {
    contracts::HideTutorialHand().Raise();
    ClosingMiniGameSequenceFinished.Raise(_isFinishedSuccessfully, _finishParameters);
}

void MiniGameManager::BeforeDeactivateMiniGame() {
    OnJustBeforeMiniGameDeActivated();
    BeforeDeactivateFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterDeactivateMinigame() {
    // Unsubscribed first, so a selection change no longer reaches the mini-game once it is
    // inactive.
    GameDataManager::SelectedObjectChanged().Unsubscribe(this, &MiniGameManager::HandleRewardedObject);
    gameObject()->SetActive(false);
    OnJustAfterMiniGameDeActivated();
    AfterDeactivateFinished.Raise(_isFinishedSuccessfully);
}

void MiniGameManager::HandleCustomizableCharacter() {
    if (contracts::ManagersInitialized()) contracts::UpdateCharacterViews().Raise(*gameObject());
}

// ---- reports ----

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, Parameters parameters) {
    // Keeps the first result: a later call changes neither the outcome nor the analytics until
    // RestartMiniGame clears the flag.
    if (_isFinished) return;
    _isFinished = true;
    ClosingMiniGameSequenceStarted.Raise(isSuccessful);
    _isFinishedSuccessfully = isSuccessful;
    _finishParameters = std::move(parameters);

    Parameters event{{"ScreenName", std::string("Game")}, {"IsSuccess", isSuccessful}};
    // The base pairs are already in, so a caller's own "IsSuccess" or "ScreenName" is dropped.
    AddWithoutReplacing(event, _finishParameters);
    TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", std::move(event), true);

    float delay = endWitDelay;
    if (isSuccessful) {
        GainGameEndScore();
        // With a 1.5 s animation and a requested 0.2 s, the delay is max(0.2, 1.0) = 1.0 s. With a
        // 0.4 s animation the second term is negative and 0.2 s stands.
        delay = std::max(endWitDelay,
                         contracts::PositiveImageParticleFeedbackAnimationLength() - kEndScoreFeedbackLead);
    }
    // After a restart, the call scheduled by the previous finish may still be pending.
    _delayedFinishTween.Cancel(false);
    // Bound to this object, so a mini-game disposed before its delay ends raises nothing.
    engine::Ref<MiniGameManager> self(this);
    auto delayed = engine::Tween::DelayedCall(gameObject(), delay, [self] {
        if (MiniGameManager* m = self.get()) m->DelayedClosingMiniGameSequenceStarted.Raise();
    });
    // Lets the delay run out even while the time scale is zero.
    delayed.SetIgnoreTimeScale(true);
    _delayedFinishTween = LTweenExtension::GetWrapped(delayed, gameObject());
}

void MiniGameManager::StageCompleted(bool isSuccess, int stageIndex, Parameters parameter) {
    if (!contracts::ManagersInitialized()) return;
    // Automatic stages count 0, 1, 2 from activation; an explicit index leaves the counter where
    // it was.
    if (stageIndex == -1) stageIndex = _stageIndex++;
    // Must be read before the reset below, which replaces the start time this stage is measured
    // from.
    const float duration = engine::Time::time() - MiniGameSystemManager::GamePlayStartTime();
    MiniGameSystemManager::ResetStartTime();
    Parameters stage{{"IsSuccess", isSuccess}, {"StageIndex", stageIndex}, {"m_stageDuration", duration}};
    // Here the caller's pairs win: the computed ones only fill in keys it did not supply.
    AddWithoutReplacing(parameter, stage);
    TL_AnalyticsUtility::SendEventWithParameters("GD_StageComplete", std::move(parameter), true);
}

void MiniGameManager::CollectKey(const engine::Transform& keyTransform) {
    engine::Camera* camera = MiniGameCamera();
    if (!camera) {
        engine::Debug::LogError(
            "MiniGameManager: a key was collected but the mini-game has no camera to place it");
        return;
    }
    InGameKeyCollected.Raise(camera->WorldToScreenPoint(keyTransform.position()), keyTransform.rotation());
}

void MiniGameManager::RestartMiniGame() {
    _isFinished = false;
    RestartedInternally.Raise();
}

bool MiniGameManager::IsRewardedObjectsValid() const {
    // Each display kind switched on needs a non-empty list, so with both on, one empty list is
    // enough to refuse.
    if (_hasRewardedObjects && ((RewardedObjectsShowIs2D && RewardedObjectSprites().empty()) ||
                                (RewardedObjectsShowIs3D && RewardedGameObjects().empty())))
        return false;
    const int count = GameDataManager::GetRewardedItemCount(_gameType);
    // One locked item is enough; with no items, or none locked, there is nothing to offer.
    for (int id = 0; id < count; ++id)
        if (GameDataManager::GetRewardedItemData(_gameType, id) == ItemStatus::Lock) return true;
    return false;
}

void MiniGameManager::SendMiniGameCustomEvent(std::string_view name, Parameters parameter) {
    TL_AnalyticsUtility::SendEventWithParameters(name, std::move(parameter), true);
}

void MiniGameManager::GainScore(int scoreAmount, const FeedbackTypes& feedbackTypes) {
    // An empty list means the authored default, which also applies to an end score without
    // feedback types of its own.
    Scored.Raise(scoreAmount, feedbackTypes.empty() ? _gainScoreFeedbackTypes : feedbackTypes);
}

void MiniGameManager::GainSecondaryScore(int scoreAmount) {
    SecondaryScored.Raise(scoreAmount, _gainScoreFeedbackTypes);
}

void MiniGameManager::GainGameEndScore() {
    // Marked as gained only when there is a positive score to give, and then given once.
    if (_gameEndScoreGained || _endGameScore <= 0) return;
    _gameEndScoreGained = true;
    GainScore(_endGameScore, _endgameGainScoreFeedbackTypes);
}

// ---- second chance ----

void MiniGameManager::OpenRewardedPopup() {
    OpenRewardedPopup(0);
}

void MiniGameManager::OpenRewardedPopup(int parameter) {
    if (_isFinished) return;
    // Raised before the UI lookup, so listeners hear it even when no popup can open.
    RewardedPopupOpening.Raise();
    UIManager* ui = contracts::MainSceneUI();
    if (!ui) {
        engine::Debug::LogError("MiniGameManager: no UI manager to open the second-chance popup");
        return;
    }
    const PopupTypes popup = GameConfig::UseSkipFailScreen() ? PopupTypes::SecondChanceSkipPopup
                                                             : PopupTypes::SecondChanceRetryPopup;
    // Travels as an int inside std::any, so the popup must read it back as exactly that type.
    ui->ChangeToPopup(popup, std::any(parameter));
}

void MiniGameManager::OnRewardedPressed() {
    // The type name tags the request, and OnRewardedAdWatched compares against it to ignore videos
    // started elsewhere.
    TL_AdUtility::ShowRewardedAd(MiniGameTypeName(_gameType), "");
}

void MiniGameManager::OnRewardedAdWatched(const std::string& /*unitid*/, const std::string& from,
                                          AdResult result) {
    if (from != MiniGameTypeName(_gameType)) return;
    // Any result other than REWARD counts as a refusal, just like OnNoThanksPressed.
    CloseSecondChancePopupThen(result == AdResult::REWARD);
}

void MiniGameManager::OnNoThanksPressed() {
    CloseSecondChancePopupThen(false);
}

void MiniGameManager::CloseSecondChancePopupThen(bool rewarded) {
    // The popup may finish closing after this mini-game is gone; the answer is then dropped.
    engine::Ref<MiniGameManager> self(this);
    auto act = [self, rewarded] {
        if (MiniGameManager* m = self.get()) m->ActOnSecondChance(rewarded);
    };
    if (UIManager* ui = contracts::MainSceneUI()) {
        ui->CloseCurrentPopup(act);
    } else {
        // Without a UI manager there is no popup to wait for, so the answer takes effect at once.
        act();
    }
}

void MiniGameManager::ActOnSecondChance(bool rewarded) {
    // The skip popup's video counts the level as won; the retry popup's video plays it again.
    if (GameConfig::UseSkipFailScreen()) {
        // Refusing has opposite effects too: it replays the level under the skip popup and loses
        // it under the retry popup.
        if (rewarded) {
            FinishMiniGame(true, kSecondChanceFinishDelay);
        } else {
            RestartMiniGame();
        }
    } else if (rewarded) {
        RestartMiniGame();
    } else {
        FinishMiniGame(false, kSecondChanceFinishDelay);
    }
}

}  // namespace game
