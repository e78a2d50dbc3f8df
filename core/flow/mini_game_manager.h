#pragma once
// The base of every mini-game. It carries the lighting the mini-game imposes while active, its type,
// score settings and rewarded-object lists; it runs the activation and deactivation phases when the
// orchestrator (or a stand-alone runner) asks, reporting the end of each phase through an event; it
// turns the subclass's reports (scores, keys, stages, finish) into events and analytics; and it
// routes the second-chance popup of a failed mini-game to a rewarded video, a restart or a loss.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/data/attribute_levels.h"
#include "core/data/feedback_type.h"
#include "core/data/game_types.h"
#include "core/data/template_lists.h"
#include "core/render/light_and_shadow_settings.h"
#include "core/tween/tween_wrapper.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "services/facade/ad_result.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

class MiniGameManager : public engine::Behaviour, public AuthoredLightAndShadowSettings {
  public:
    // The analytics parameters a mini-game hands over with its finish and its stages.
    using Parameters = AnalyticsParameters;

    // ---- authored ----
    std::string Notes;  // for level designers; not read at run time
    int ObjectPrizeForRewardedObjectPopupWithMoney =
        0;  // price of the rewarded-object offer bought with money
    bool RewardedObjectsShowIs2D = false;
    bool RewardedObjectsShowIs3D = false;
    HideableSpriteList RewardedObjectSpritesHideable;
    HideableGameObjectList RewardedGameObjectsHideable;

    // ---- events ----
    engine::Event<> RestartedInternally;
    engine::Event<bool, const Parameters&> ClosingMiniGameSequenceFinished;  // (success, finish parameters)
    engine::Event<bool> BeforeActivatedFinished;                             // (restarted)
    engine::Event<> AfterActivatedFinished;
    engine::Event<bool> ClosingMiniGameSequenceStarted;  // (success)
    engine::Event<> DelayedClosingMiniGameSequenceStarted;
    engine::Event<bool> BeforeDeactivateFinished;  // (restarted)
    engine::Event<bool> AfterDeactivateFinished;   // (success)
    engine::Event<> RewardedPopupOpening;
    engine::Event<int, const FeedbackTypes&> Scored;
    engine::Event<int, const FeedbackTypes&> SecondaryScored;
    engine::Event<glm::vec3, glm::quat> InGameKeyCollected;  // (screen position, rotation)

    // ---- supplied by every mini-game ----
    virtual engine::Camera* MiniGameCamera() const = 0;
    virtual engine::Canvas* MiniGameCanvas() const = 0;
    virtual bool HasFailScreen() const = 0;
    virtual bool HideRestartButton() const = 0;
    virtual bool HasOwnKeyCollectionImplementation() const = 0;
    virtual bool HasOwnRestartSystem() const = 0;

    // ---- phases, called in this order by the orchestrator or a runner ----
    void BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted);
    void AfterActivationMiniGame();
    void VanishMinigame();
    void BeforeDeactivateMiniGame();
    void AfterDeactivateMinigame();

    // ---- reports of the subclass ----
    // The mini-game is over; the closing starts after `endWitDelay` seconds of unscaled time (longer
    // after a win, so the end score's feedback can play). A second call before a restart is ignored.
    void FinishMiniGame(bool isSuccessful, float endWitDelay, Parameters parameters = {});
    // A stage is over; -1 takes the automatic counter. Dropped before the boot object is ready.
    void StageCompleted(bool isSuccess, int stageIndex, Parameters parameter = {});
    void CollectKey(const engine::Transform& keyTransform);
    void RestartMiniGame();
    // Whether a rewarded-object offer would have something to give.
    bool IsRewardedObjectsValid() const;
    void SendMiniGameCustomEvent(std::string_view name, Parameters parameter);

    virtual void HandleRewardedObject() {}
    virtual void HandleCustomizableCharacter();
    virtual void GainScore(int scoreAmount, const FeedbackTypes& feedbackTypes);
    virtual void GainSecondaryScore(int scoreAmount);
    virtual void GainGameEndScore();

    // ---- second chance (mini-games with a fail screen) ----
    virtual void OpenRewardedPopup();
    virtual void OpenRewardedPopup(int parameter);
    virtual void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);
    virtual void OnNoThanksPressed();
    virtual void OnRewardedPressed();

    int EndGameScore() const { return _endGameScore; }
    const FeedbackTypes& GainScoreFeedbackTypes() const { return _gainScoreFeedbackTypes; }
    const FeedbackTypes& EndgameGainScoreFeedbackTypes() const { return _endgameGainScoreFeedbackTypes; }
    MiniGameTypes GameType() const { return _gameType; }
    const game::AttributeLevels& AttributeLevels() const { return _attributeLevels; }
    const std::vector<std::string>& RewardedObjectSprites() const {
        return RewardedObjectSpritesHideable.Object;
    }
    const std::vector<engine::Ref<engine::GameObject>>& RewardedGameObjects() const {
        return RewardedGameObjectsHideable.Object;
    }

  protected:
    virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex) = 0;
    virtual void OnJustAfterMiniGameActivated() = 0;
    virtual void OnJustBeforeMiniGameDeActivated() = 0;
    virtual void OnJustAfterMiniGameDeActivated() = 0;

    // ---- authored ----
    bool _hasRewardedObjects = false;
    MiniGameTypes _gameType = MiniGameTypes::Tinder;
    int _endGameScore = 0;
    FeedbackTypes _gainScoreFeedbackTypes;
    FeedbackTypes _endgameGainScoreFeedbackTypes{FeedbackType::ImageParticleFeedback};

  private:
    friend void RegisterFlowTypes();

    // After the second-chance popup has closed.
    void ActOnSecondChance(bool rewarded);
    void CloseSecondChancePopupThen(bool rewarded);

    Parameters _finishParameters;
    bool _isRestarted = false;
    bool _isFinished = false;
    bool _isFinishedSuccessfully = false;
    TweenWrapper _delayedFinishTween;
    bool _gameEndScoreGained = false;
    int _stageIndex = 0;
    game::AttributeLevels _attributeLevels;
};

}  // namespace game
