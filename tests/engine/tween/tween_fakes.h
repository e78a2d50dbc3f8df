/*
 * Gives tween tests plain components whose setters store the value as it comes, without clamping,
 * in a public field, so a test can set the starting value directly and read back exactly what the
 * tween last wrote.
 */
#pragma once
// Stand-ins for the UI components that colour, fill and anchored-position tweens drive.
#include "engine/core/component.h"
#include "engine/core/tween_targets.h"

namespace engine::testing {

class FakeImage : public Component, public IColorTarget, public IFillTarget {
  public:
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float amount) override { fill = amount; }
    Color color = Color::white();
    float fill = 0;
};

class FakeRect : public Component, public IAnchoredTarget {
  public:
    glm::vec2 GetAnchoredPosition() const override { return position; }
    void SetAnchoredPosition(glm::vec2 p) override { position = p; }
    glm::vec2 position{0};
};

}  // namespace engine::testing
