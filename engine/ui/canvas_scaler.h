#pragma once
// Sets the scale factor of the canvas on its object: a constant one, or one that scales with the
// screen against a reference resolution (matching width, height or a blend of the two).
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Behaviour {
  public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return constantFactor_; }
    void SetScaleFactor(float factor);
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height, between blends them (geometrically).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a canvas of this many pixels; a non-positive reference size is logged and gives 1.
    float ComputeScaleFactor(glm::vec2 pixels) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float constantFactor_ = 1;
    glm::vec2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
};

}  // namespace engine
