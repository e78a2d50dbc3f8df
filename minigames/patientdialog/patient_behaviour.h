#pragma once
// The patient figure and its speech balloon: plays the patient's animator triggers, shows and hides
// the balloon, and puts an issue or an answer (text or picture) into it, reshaping it first.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

class PatientBehaviour : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _textParent;  // the balloon, scaled to show and hide it
    engine::Ref<engine::SkinnedMeshRenderer> _balloonSkinnedMesh;
    engine::Ref<engine::TextMesh> _textBubble;
    engine::Ref<engine::SpriteRenderer> _spriteBubble;
    float _textWaitTime = 1;     // seconds a shown text stays before the flow goes on
    float _spriteOpenDelay = 0;  // seconds before a picture answer is put into the balloon

    static constexpr float kShownScale = 0.15f;

    void PlayAnim(AnimTrigger trigger);
    void TextAnim(bool isActive, std::function<void()> onComplete = {});
    void SetText(const std::string& text, float key1, float key2);
    void SetSprite(const engine::SpriteName& sprite, float key1, float key2);
    void StateIssue(const Stage& stage, std::function<void()> onComplete);
    void OnInteraction(const ButtonRef& container, std::function<void()> onComplete, bool isMinigameSuccess);

    // The picture the balloon shows (its address); empty while it shows text.
    const engine::SpriteName& ShownPicture() const { return _shownPicture; }

  private:
    // Tweens both blend shapes to the keys, then runs `then`.
    void Reshape(float key1, float key2, std::function<void()> then);

    engine::SpriteName _shownPicture;
};

}  // namespace game
