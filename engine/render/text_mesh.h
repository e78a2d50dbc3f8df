#pragma once
// Text shown in the 3D world (a speech balloon, a prize on a wheel): its string, colour (driven by
// colour tweens) and font size (0: the font's own size).
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tween_targets.h"

namespace engine {

class TextMesh : public Component, public IColorTarget {
  public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
};

}  // namespace engine
