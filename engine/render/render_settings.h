#pragma once
// Scene-wide lighting and fog, quality settings and the environment-lighting refresh: state the game
// sets when a mini-game imposes its look and tests read back. One instance per runtime.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };

struct RenderSettings {
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;

    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};  // the flat colour, and the sky colour of a trilight
    Color ambientEquatorColor{0.1f, 0.1f, 0.1f, 1};
    Color ambientGroundColor{0.05f, 0.05f, 0.05f, 1};
    float ambientIntensity = 1;

    DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
    std::shared_ptr<Cubemap> customReflection;
    float reflectionIntensity = 1;

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    // How often the environment lighting was asked to refresh (DynamicGI::UpdateEnvironment).
    int environmentUpdateCount = 0;

    // The current runtime's settings.
    static RenderSettings& Current();
};

struct DynamicGI {
    // Recomputes the ambient and reflection lighting from the current settings; here it is counted.
    static void UpdateEnvironment();
};

// Quality levels by name, and the shadow distance of the current level.
struct QualitySettings {
    static int GetQualityLevel();
    // A level outside the names is logged and ignored.
    static void SetQualityLevel(int level);
    static const std::vector<std::string>& names();
    static float shadowDistance();
    static void SetShadowDistance(float distance);
};

struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    float shadowDistance = 150;
};

}  // namespace engine
