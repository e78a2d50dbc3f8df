#pragma once
// One money counter of the head-up display: counts its total up or down when money changes and
// plays the feedback effects (texts, image particles, emojis, particles) that come with a score.
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/data/feedback_type.h"
#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/reflect/asset_address.h"
#include "engine/ui/text.h"

namespace game {

// Which of the display's two counters a handler is.
enum class FeedbackHandlerType { Primary = 0, Secondary = 1 };

class GamePanelFeedbackHandler : public engine::Behaviour, public ISaltScripts {
  public:
    static constexpr float kCountDuration = 0.85f;
    static constexpr float kParticleLifetime = 5;

    // Authored.
    game::FeedbackHandlerType FeedbackHandlerType = game::FeedbackHandlerType::Primary;
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Animator> _uiScoreAnimator;
    engine::Ref<engine::Text> _currentScoreText;
    engine::Ref<engine::Text> _gainedScoreText;
    engine::Ref<engine::Text> _lostScoreText;
    engine::AssetReference _positiveParticleSystem;
    engine::AssetReference _negativeParticleSystem;
    std::vector<std::string> _positiveFeedbackTexts;
    std::vector<std::string> _negativeFeedbackTexts;
    engine::Ref<engine::Animator> _positiveTextFeedbackAnimator;
    engine::Ref<engine::Text> _positiveTextFeedbackUGUI;
    engine::Ref<engine::Animator> _negativeTextFeedbackAnimator;
    engine::Ref<engine::Text> _negativeTextFeedbackUGUI;
    engine::Ref<engine::Animator> _positiveImageParticleAnimator;
    engine::Ref<engine::Animator> _negativeImageParticleAnimator;
    engine::Ref<engine::Animator> _positiveEmojiFeedbackAnimator;
    engine::Ref<engine::Animator> _negativeEmojiFeedbackAnimator;
    std::vector<engine::Ref<AnimEventTriggerDetector>> _animEventTriggerDetectors;

    // Whether the counter's object was active when the panel initialised it; only such counters are
    // shown and hidden with the panel's group.
    bool EnabledInGame = false;

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override;
    void Disable() override { SetMainAndParentActive(false); }

    void Initialize();
    void Dispose();
    void SetCurrentUIScoreText();
    void PlayUIScoreAnimation(int score);
    void PlayFeedbackAnimation(int score, FeedbackType type);
    // Seconds of the positive score clip; 0 when this counter is disabled.
    float GetPositiveImageParticleFeedbackAnimationLength() const;

  private:
    void OnFeedbackAnimEvent(const std::string& eventName);
    void PlayTextFeedback(bool positive);
    void SpawnParticles(const engine::AssetReference& particles);
    static void SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger);

    TweenWrapper _uiScoreTween;
    int _targetScore = 0;
};

}  // namespace game
