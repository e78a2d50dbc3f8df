/*
 * Shows score changes on the game panel: a counting total, gain and loss labels, and one chosen
 * kind of feedback effect. PlayUIScoreAnimation and PlayFeedbackAnimation are separate entry
 * points that share no state; both take the signed change, and a change above zero picks the
 * positive side. Initialize and Dispose form a pair around the animation event subscriptions.
 */
#include "screens/game_panel/game_panel_feedback_handler.h"

#include <fmt/format.h>

#include "core/anim/animation_controller.h"
#include "core/contracts/main_scene.h"
#include "core/flow/level_manager.h"
#include "core/haptics/vibration_manager.h"
#include "core/tween/ltween_extension.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace game {

void GamePanelFeedbackHandler::Initialize() {
    EnabledInGame = gameObject()->activeInHierarchy();
    for (auto& detector : _animEventTriggerDetectors)
        if (detector)
            detector->AnimEventOccured.Subscribe(this, &GamePanelFeedbackHandler::OnFeedbackAnimEvent);
}

void GamePanelFeedbackHandler::Dispose() {
    for (auto& detector : _animEventTriggerDetectors)
        if (detector)
            detector->AnimEventOccured.Unsubscribe(this, &GamePanelFeedbackHandler::OnFeedbackAnimEvent);
}

// The effects end by themselves; the "Finished" events need no answer.
void GamePanelFeedbackHandler::OnFeedbackAnimEvent(const std::string&) {}

void GamePanelFeedbackHandler::Enable() {
    SetMainAndParentActive(true);
    SetCurrentUIScoreText();
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
    // Leaves the label as it is until the managers are initialized, since the score comes from the
    // level session.
    if (!contracts::ManagersInitialized()) return;
    if (engine::Text* text = _currentScoreText.get())
        text->SetText(std::to_string(LevelManager::Session().Score()));
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int score) {
    // Ends the previous count first; otherwise two tweens would write to the same label.
    _uiScoreTween.Cancel(true);
    if (score > 0) {
        if (engine::Text* text = _gainedScoreText.get()) text->SetText(fmt::format("+{0}", score));
        SetTrigger(_uiScoreAnimator, "Gain");
    } else {
        // A loss brings its own minus sign, so -5 prints as "-5", while the plus sign above has to
        // be added. A change of 0 also lands here and shows "0".
        if (engine::Text* text = _lostScoreText.get()) text->SetText(fmt::format("{0}", score));
        SetTrigger(_uiScoreAnimator, "Loss");
    }
    // The session score must already contain the change. After a gain of 10 to a score of 50 the
    // label counts from 40 to 50; after a loss of 5 to 45, from 50 down to 45.
    _targetScore = LevelManager::Session().Score();
    // The update callback captures its own Ref rather than this, and checks the label on every
    // step.
    engine::Ref<engine::Text> total = _currentScoreText;
    auto tween = engine::Tween::Value(gameObject(), static_cast<float>(_targetScore - score),
                                      static_cast<float>(_targetScore), kCountDuration)
                     .SetIgnoreTimeScale(true)
                     .SetOnUpdate([total](float value) {
                         // The cast drops the fraction, so 40.9 still shows as 40.
                         if (engine::Text* text = total.get())
                             text->SetText(fmt::format("{0}", static_cast<int>(value)));
                     });
    _uiScoreTween = LTweenExtension::GetWrapped(tween, gameObject());
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int score, FeedbackType type) {
    // Zero counts as negative for the effects below.
    const bool positive = score > 0;
    switch (type) {
        case FeedbackType::None:
            break;
        case FeedbackType::TextFeedback:
            PlayTextFeedback(positive);
            break;
        case FeedbackType::ImageParticleFeedback:
            SetTrigger(positive ? _positiveImageParticleAnimator : _negativeImageParticleAnimator,
                       positive ? "Gain" : "Loss");
            VibrationManager::TriggerVibration(engine::HapticType::MediumImpact, 1, 5, true);
            break;
        case FeedbackType::EmojiFeedback:
            SetTrigger(positive ? _positiveEmojiFeedbackAnimator : _negativeEmojiFeedbackAnimator,
                       positive ? "Play" : "Fail");
            break;
        case FeedbackType::ParticleFeedback:
            SpawnParticles(positive ? _positiveParticleSystem : _negativeParticleSystem);
            break;
    }
}

void GamePanelFeedbackHandler::PlayTextFeedback(bool positive) {
    const auto& texts = positive ? _positiveFeedbackTexts : _negativeFeedbackTexts;
    // With no texts to choose from, the animator is not triggered either, so the label does not
    // play with old content.
    if (texts.empty()) return;
    const auto& label = positive ? _positiveTextFeedbackUGUI : _negativeTextFeedbackUGUI;
    // The index must stay below the size, so this relies on Range leaving out its upper bound:
    // three texts give 0 to 2.
    if (engine::Text* text = label.get())
        text->SetText(
            texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))]);
    SetTrigger(positive ? _positiveTextFeedbackAnimator : _negativeTextFeedbackAnimator, "Play");
}

void GamePanelFeedbackHandler::SpawnParticles(const engine::AssetReference& particles) {
    if (!particles.RuntimeKeyIsValid()) return;
    // Waits for the load to finish, so the caller is held up until the template is there or has
    // failed.
    auto prototype = engine::Addressables::LoadAssetAsync<engine::Template>(particles).WaitForCompletion();
    engine::Transform* parent = transform()->parent();
    // The effect goes under the grandparent if there is one, otherwise under the parent, which may
    // be null. It is therefore not a child of this object and needs its own timed Destroy.
    engine::Transform* host = parent && parent->parent() ? parent->parent() : parent;
    if (engine::GameObject* instance = prototype ? prototype->Instantiate(host) : nullptr)
        engine::Object::Destroy(instance, kParticleLifetime);
}

// A disabled handler reports 0, so a caller that waits for this length does not wait at all.
float GamePanelFeedbackHandler::GetPositiveImageParticleFeedbackAnimationLength() const {
    if (!enabled()) return 0;
    return AnimationController::GetAnimationLength("UIScorePointGain", _uiScoreAnimator.get());
}

// An animator that is not set is skipped, which lets each effect be left out on its own.
void GamePanelFeedbackHandler::SetTrigger(const engine::Ref<engine::Animator>& animator,
                                          const char* trigger) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace game
