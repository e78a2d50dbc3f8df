// Imposing an object's lighting over the scene's captured defaults, and restoring them.
#include "core/render/light_and_shadow_settings.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// A settings object whose getters return plain fields, so a test changes only what it is about. As
// built, it has no sun, no cube map of its own, no fog, no custom shadow distance and opaque black
// ambient light, so Settings{} stands for an object that leaves these to the scene's defaults.
struct Settings : ILightAndShadowSettingsOverridable {
    std::shared_ptr<engine::Material> skybox;
    engine::Light* sun = nullptr;
    bool skyboxAmbient = false;
    bool defaultCubeMap = true;
    engine::Color ambient = engine::Color::black();
    std::shared_ptr<engine::Cubemap> cubemap;
    bool customShadow = false;
    float shadow = 30;
    bool fog = false;
    engine::Color fogColor = engine::Color::black();
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogStart = 0, fogEnd = 0, fogStrength = 0;

    std::shared_ptr<engine::Material> Skybox() const override { return skybox; }
    engine::Light* SunSource() const override { return sun; }
    bool UseSkyboxAsEnvironmentLightning() const override { return skyboxAmbient; }
    bool UseDefaultCubeMap() const override { return defaultCubeMap; }
    engine::Color AmbientColor() const override { return ambient; }
    std::shared_ptr<engine::Cubemap> Cubemap() const override { return cubemap; }
    bool UseCustomShadowDistance() const override { return customShadow; }
    float CustomShadowDistance() const override { return shadow; }
    bool UseFog() const override { return fog; }
    engine::Color FogColor() const override { return fogColor; }
    engine::FogMode FogMode() const override { return fogMode; }
    float FogStart() const override { return fogStart; }
    float FogEnd() const override { return fogEnd; }
    float FogStrength() const override { return fogStrength; }
};

class LightAndShadowSettingsTest : public engine::testing::HeadlessRuntime {
  protected:
    // Gives the scene values that a test can tell apart from those of a fresh Settings, such as
    // fog starting at 4 and a shadow distance of 150.
    void SetUp() override {
        engine::RenderSettings& scene = Scene();
        defaultSun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        scene.sun = defaultSun;
        scene.skybox = defaultSky;
        scene.customReflection = defaultCube;
        scene.ambientMode = engine::AmbientMode::Skybox;
        scene.ambientLight = {0.3f, 0.3f, 0.3f, 1};
        scene.fog = true;
        scene.fogStartDistance = 4;
        engine::QualitySettings::SetShadowDistance(150);
        // Must come last: the capture takes the values written above, and later writes to Scene()
        // do not change what was captured.
        RenderSettingsOverride::CaptureDefaults();
    }
    static engine::RenderSettings& Scene() { return engine::RenderSettings::Current(); }

    engine::Light* defaultSun = nullptr;
    std::shared_ptr<engine::Material> defaultSky = std::make_shared<engine::Material>("Sky");
    std::shared_ptr<engine::Cubemap> defaultCube = std::make_shared<engine::Cubemap>("Cube");
};

TEST_F(LightAndShadowSettingsTest, AnObjectWithItsOwnSunSwitchesTheDefaultSunOffUntilOneWithoutTakesOver) {
    Settings own;
    own.sun = engine::GameObject::Create("OwnSun")->AddComponent<engine::Light>();
    RenderSettingsOverride::Impose(own);
    EXPECT_EQ(Scene().sun.get(), own.sun);
    // The default sun is switched off through its game object, not through the light component, so
    // activeSelf is what has to change back as well.
    EXPECT_FALSE(defaultSun->gameObject()->activeSelf());
    // These settings have a null sun, which brings the captured one back without a call to
    // RestoreDefaults.
    RenderSettingsOverride::Impose(Settings{});
    EXPECT_EQ(Scene().sun.get(), defaultSun);
    EXPECT_TRUE(defaultSun->gameObject()->activeSelf());
}

TEST_F(LightAndShadowSettingsTest, OpaqueBlackKeepsTheScenesAmbientColourAnyOtherReplacesIt) {
    struct Case {
        engine::Color given;
        engine::Color expected;
    };
    // Opaque black counts as "not set" and gives the captured grey of 0.3. Clear differs from it
    // only in alpha, yet it is imposed as given, so the comparison has to include alpha. Red is
    // simply taken over.
    for (const Case& c :
         {Case{engine::Color::black(), {0.3f, 0.3f, 0.3f, 1}},
          Case{engine::Color::clear(), engine::Color::clear()}, Case{{1, 0, 0, 1}, {1, 0, 0, 1}}}) {
        Settings s;
        s.ambient = c.given;
        RenderSettingsOverride::Impose(s);
        EXPECT_EQ(Scene().ambientLight, c.expected);
        // SetUp left the mode at Skybox, so Flat shows that Impose sets the mode too, even where
        // the colour stays the scene's.
        EXPECT_EQ(Scene().ambientMode, engine::AmbientMode::Flat);
    }
}

TEST_F(LightAndShadowSettingsTest, TheReflectionIsTheObjectsCubeMapTheDefaultOneOrNone) {
    struct Case {
        bool ownCube;
        bool useDefault;
        const char* expected;  // name of the reflection cube map, empty for none
    };
    auto own = std::make_shared<engine::Cubemap>("Own");
    // An own cube map is used when there is one; without it the flag decides between the captured
    // "Cube" and no reflection at all.
    for (const Case& c : {Case{true, false, "Own"}, Case{false, true, "Cube"}, Case{false, false, ""}}) {
        Settings s;
        s.cubemap = c.ownCube ? own : nullptr;
        s.defaultCubeMap = c.useDefault;
        RenderSettingsOverride::Impose(s);
        // The mode is Custom in the last case as well, where the cube map is null, so having no
        // reflection is expressed by the empty cube map and not by another mode.
        EXPECT_EQ(Scene().defaultReflectionMode, engine::DefaultReflectionMode::Custom);
        EXPECT_EQ(Scene().customReflection ? Scene().customReflection->name() : "", c.expected);
    }
}

TEST_F(LightAndShadowSettingsTest, RestoreBringsBackTheScenesFogAndSunButKeepsTheLastShadowDistance) {
    Settings s;
    s.sun = engine::GameObject::Create("OwnSun")->AddComponent<engine::Light>();
    s.customShadow = true;
    s.shadow = 10;
    s.fog = true;
    s.fogStart = 9;
    s.skybox = std::make_shared<engine::Material>("Own");
    RenderSettingsOverride::Impose(s);
    EXPECT_FLOAT_EQ(Scene().fogStartDistance, 9);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 10);

    // Read after Impose, so that the difference checked below counts only the refresh made by
    // RestoreDefaults.
    const int refreshes = Scene().environmentUpdateCount;
    RenderSettingsOverride::RestoreDefaults();
    EXPECT_EQ(Scene().skybox, defaultSky);
    EXPECT_EQ(Scene().sun.get(), defaultSun);
    EXPECT_TRUE(defaultSun->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scene().fogStartDistance, 4);
    // The restore leaves the shadow distance at the imposed 10, while the fog start goes from 9
    // back to 4.
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 10);
    EXPECT_EQ(Scene().environmentUpdateCount, refreshes + 1);

    // The captured 150 returns only here, when settings without a custom distance are imposed.
    RenderSettingsOverride::Impose(Settings{});
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 150);
}

TEST_F(LightAndShadowSettingsTest, WithoutItsOwnFogAnObjectGetsTheScenesFog) {
    // Changes the live scene after the capture. Impose has to write the captured 4 over this 77;
    // merely leaving the scene's fog alone would keep 77 and fail.
    Scene().fogStartDistance = 77;
    RenderSettingsOverride::Impose(Settings{});
    EXPECT_TRUE(Scene().fog);
    EXPECT_FLOAT_EQ(Scene().fogStartDistance, 4);
}

}  // namespace
}  // namespace game
