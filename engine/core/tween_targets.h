#pragma once
// What a tween can drive besides a Transform. Components implement these (images, canvas groups,
// sprites, rect transforms) so the tween library needs no knowledge of UI or rendering.
#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

class IColorTarget {  // colour and alpha tweens
  public:
    virtual ~IColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

class IFillTarget {  // fill-amount tweens
  public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

class IAnchoredTarget {  // anchored-position tweens
  public:
    virtual ~IAnchoredTarget() = default;
    virtual glm::vec2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(glm::vec2 position) = 0;
};

}  // namespace engine
