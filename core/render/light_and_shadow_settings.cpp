/*
 * Copies the scene's lighting into shared defaults, writes an object's own lighting over the
 * scene, and later puts most of the defaults back. CaptureDefaults has to run before the first
 * Impose: both work on the same current render settings, so a later capture would take imposed
 * values for the scene's own. Each Impose falls back to the defaults and not to the previously
 * imposed settings, so several can follow one another without a restore between them.
 */
#include "core/render/light_and_shadow_settings.h"

#include "engine/core/gameobject.h"
#include "engine/core/runtime.h"

namespace game {

namespace {

void SetObjectActive(engine::Light* light, bool active) {
    if (light) light->gameObject()->SetActive(active);
}

// Without a sun of its own, the object gets the default one, switched on again in case an earlier
// call turned it off. A different sun turns the default off so that the two do not light the scene
// together.
void ApplySun(engine::RenderSettings& scene, const DefaultRenderSettings& defaults, engine::Light* sun) {
    engine::Light* defaultSun = defaults.SunSource.get();
    if (!sun) {
        scene.sun = defaultSun;
        SetObjectActive(defaultSun, true);
        return;
    }
    scene.sun = sun;
    if (defaultSun && defaultSun != sun) SetObjectActive(defaultSun, false);
}

void ApplyDefaultFog(engine::RenderSettings& scene, const DefaultRenderSettings& defaults) {
    scene.fog = defaults.UseFog;
    scene.fogMode = defaults.FogMode;
    scene.fogColor = defaults.FogColor;
    scene.fogStartDistance = defaults.FogStart;
    scene.fogEndDistance = defaults.FogEnd;
    scene.fogDensity = defaults.FogStrength;
}

engine::AmbientMode AmbientSource(bool fromSkybox) {
    return fromSkybox ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
}

}  // namespace

DefaultRenderSettings& RenderSettingsOverride::Defaults() {
    return engine::StaticState<DefaultRenderSettings>();
}

void RenderSettingsOverride::CaptureDefaults() {
    const engine::RenderSettings& scene = engine::RenderSettings::Current();
    DefaultRenderSettings& d = Defaults();
    d.Skybox = scene.skybox;
    d.SunSource = scene.sun;
    // Only whether the skybox is the source is kept; AmbientSource gives Flat for every other
    // mode.
    d.UseSkyboxAsEnvironmentLightning = scene.ambientMode == engine::AmbientMode::Skybox;
    d.AmbientColor = scene.ambientLight;
    d.Cubemap = scene.customReflection;
    d.UseDefaultCubeMap = true;
    d.UseCustomShadowDistance = true;
    d.ShadowDistance = engine::QualitySettings::shadowDistance();
    d.UseFog = scene.fog;
    d.FogColor = scene.fogColor;
    d.FogMode = scene.fogMode;
    d.FogStart = scene.fogStartDistance;
    d.FogEnd = scene.fogEndDistance;
    d.FogStrength = scene.fogDensity;
}

void RenderSettingsOverride::Impose(const ILightAndShadowSettingsOverridable& s) {
    engine::RenderSettings& scene = engine::RenderSettings::Current();
    const DefaultRenderSettings& d = Defaults();
    scene.skybox = s.Skybox() ? s.Skybox() : d.Skybox;
    ApplySun(scene, d, s.SunSource());
    scene.ambientMode = AmbientSource(s.UseSkyboxAsEnvironmentLightning());
    // Opaque black is what an unset colour field holds, so it means "keep the scene's colour".
    scene.ambientLight = s.AmbientColor() == engine::Color::black() ? d.AmbientColor : s.AmbientColor();
    scene.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    // The object's own cubemap wins; without one, the flag chooses between the scene's cubemap and
    // none.
    if (s.Cubemap()) {
        scene.customReflection = s.Cubemap();
    } else {
        scene.customReflection = s.UseDefaultCubeMap() ? d.Cubemap : nullptr;
    }
    engine::QualitySettings::SetShadowDistance(s.UseCustomShadowDistance() ? s.CustomShadowDistance()
                                                                           : d.ShadowDistance);
    // An object without fog gets the scene's fog settings, so a foggy scene stays foggy.
    if (s.UseFog()) {
        scene.fog = true;
        scene.fogMode = s.FogMode();
        scene.fogColor = s.FogColor();
        scene.fogStartDistance = s.FogStart();
        scene.fogEndDistance = s.FogEnd();
        scene.fogDensity = s.FogStrength();
    } else {
        ApplyDefaultFog(scene, d);
    }
    // Comes last because it rebuilds the ambient light from the skybox and settings written above.
    engine::DynamicGI::UpdateEnvironment();
}

void RenderSettingsOverride::RestoreDefaults() {
    engine::RenderSettings& scene = engine::RenderSettings::Current();
    const DefaultRenderSettings& d = Defaults();
    scene.skybox = d.Skybox;
    // ApplySun may have switched this object off, so setting scene.sun alone would leave it dark.
    SetObjectActive(d.SunSource.get(), true);
    scene.ambientMode = AmbientSource(d.UseSkyboxAsEnvironmentLightning);
    scene.sun = d.SunSource;
    ApplyDefaultFog(scene, d);
    engine::DynamicGI::UpdateEnvironment();
}

}  // namespace game
