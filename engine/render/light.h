#pragma once
// A light as state: kind, colour, intensity and its enabled flag. The scene's sun is one of these.
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light : public Behaviour {
  public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1;
};

}  // namespace engine
