#pragma once
// Settings for a whole subtree of UI: its alpha, whether its selectables are interactable and
// whether its graphics catch pointer events. Groups multiply down the hierarchy until one that
// ignores its parents.
#include "engine/core/component.h"
#include "engine/core/tween_targets.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public IColorTarget {
  public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1

    // Alpha tweens: only the alpha channel is used.
    Color GetTweenColor() const override { return {1, 1, 1, alpha_}; }
    void SetTweenColor(Color color) override { SetAlpha(color.a); }

  private:
    float alpha_ = 1;
};

// What the enabled groups at and above an object allow.
struct CanvasGroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
CanvasGroupEffect EffectOfCanvasGroups(const GameObject& object);

}  // namespace engine
