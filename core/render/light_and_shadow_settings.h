#pragma once
// The lighting a mini-game or a 3D micro-game imposes while it is shown (skybox, sun, ambient light,
// reflection, shadow distance, fog), and the scene's own lighting kept as the defaults it falls back
// to. `RenderSettingsOverride` captures the defaults, imposes an object's settings and restores the
// defaults when a mini-game is disposed.
#include <memory>

#include "engine/core/color.h"
#include "engine/reflect/reflect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"

namespace game {

class ILightAndShadowSettingsOverridable {
  public:
    virtual ~ILightAndShadowSettingsOverridable() = default;

    virtual std::shared_ptr<engine::Material> Skybox() const = 0;
    virtual engine::Light* SunSource() const = 0;
    virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
    virtual bool UseDefaultCubeMap() const = 0;
    virtual engine::Color AmbientColor() const = 0;
    virtual std::shared_ptr<engine::Cubemap> Cubemap() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual engine::Color FogColor() const = 0;
    virtual engine::FogMode FogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    virtual float FogStrength() const = 0;
};

// The authored lighting a mini-game or a 3D micro-game carries, served through the interface above.
class AuthoredLightAndShadowSettings : public ILightAndShadowSettingsOverridable {
  public:
    std::shared_ptr<engine::Material> Skybox() const override {
        return engine::Material::Named(_skybox.address);
    }
    engine::Light* SunSource() const override { return _sunSource.get(); }
    bool UseSkyboxAsEnvironmentLightning() const override { return _useSkyboxAsEnvironmentLightning; }
    bool UseDefaultCubeMap() const override { return _useDefaultCubeMap; }
    engine::Color AmbientColor() const override { return _ambientColor; }
    std::shared_ptr<engine::Cubemap> Cubemap() const override {
        return engine::Cubemap::Named(_cubemap.address);
    }
    bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
    float CustomShadowDistance() const override { return _customShadowDistance; }
    bool UseFog() const override { return _useFog; }
    engine::Color FogColor() const override { return _fogColor; }
    engine::FogMode FogMode() const override { return _fogMode; }
    float FogStart() const override { return _fogStart; }
    float FogEnd() const override { return _fogEnd; }
    float FogStrength() const override { return _fogStrength; }

    // Declares the authored lighting fields of a class built on this one, under their authored names.
    template <class T>
    static engine::TypeBuilder<T>& ReflectFields(engine::TypeBuilder<T>& builder) {
        using S = AuthoredLightAndShadowSettings;
        return builder.Field("_skybox", &S::_skybox)
            .Ref("_sunSource", &S::_sunSource)
            .Field("_useSkyboxAsEnvironmentLightning", &S::_useSkyboxAsEnvironmentLightning)
            .Field("_ambientColor", &S::_ambientColor)
            .Field("_cubemap", &S::_cubemap)
            .Field("_useDefaultCubeMap", &S::_useDefaultCubeMap)
            .Field("_useCustomShadowDistance", &S::_useCustomShadowDistance)
            .Field("_customShadowDistance", &S::_customShadowDistance)
            .Field("_useFog", &S::_useFog)
            .Field("_fogColor", &S::_fogColor)
            .Field("_fogMode", &S::_fogMode)
            .Field("_fogStart", &S::_fogStart)
            .Field("_fogEnd", &S::_fogEnd)
            .Field("_fogStrength", &S::_fogStrength);
    }

  protected:
    // By name; none keeps the scene's skybox.
    engine::MaterialName _skybox;
    engine::Ref<engine::Light> _sunSource;
    bool _useSkyboxAsEnvironmentLightning = false;
    engine::Color _ambientColor = engine::Color::black();
    // By name; none leaves the reflection to _useDefaultCubeMap.
    engine::CubemapName _cubemap;
    bool _useDefaultCubeMap = true;
    bool _useCustomShadowDistance = false;
    float _customShadowDistance = 30;
    bool _useFog = false;
    engine::Color _fogColor = engine::Color::black();
    engine::FogMode _fogMode = engine::FogMode::Linear;
    float _fogStart = 0;
    float _fogEnd = 0;
    float _fogStrength = 0;
};

// The scene's lighting as captured once per scene.
struct DefaultRenderSettings {
    std::shared_ptr<engine::Material> Skybox;
    engine::Ref<engine::Light> SunSource;
    bool UseSkyboxAsEnvironmentLightning = false;
    engine::Color AmbientColor = engine::Color::black();
    std::shared_ptr<engine::Cubemap> Cubemap;
    bool UseDefaultCubeMap = true;
    bool UseCustomShadowDistance = true;
    float ShadowDistance = 0;
    bool UseFog = false;
    engine::Color FogColor = engine::Color::black();
    engine::FogMode FogMode = engine::FogMode::Linear;
    float FogStart = 0;
    float FogEnd = 0;
    float FogStrength = 0;
};

struct RenderSettingsOverride {
    // The current runtime's defaults (all empty until captured).
    static DefaultRenderSettings& Defaults();
    // Reads the scene's current lighting into the defaults.
    static void CaptureDefaults();
    // Imposes the object's lighting; what it leaves unset falls back to the defaults.
    static void Impose(const ILightAndShadowSettingsOverridable& settings);
    // Puts back the default skybox, sun, ambient source and fog. The ambient colour, the reflection
    // and the shadow distance stay as the last imposed settings left them.
    static void RestoreDefaults();
};

}  // namespace game
