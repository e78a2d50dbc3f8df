/*
 * Covers state that renderers, particle systems and screen settings keep without drawing anything.
 * A recurring pattern is that bad input changes nothing and logs one error per call, so several
 * tests end by counting errors across all their calls.
 */
#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using RenderStateTest = testing::HeadlessRuntime;

TEST_F(RenderStateTest, BlendShapeWeightsAreBoundsChecked) {
    auto* balloon = GameObject::Create("Balloon")->AddComponent<SkinnedMeshRenderer>();
    balloon->SetBlendShapeCount(2);
    balloon->SetBlendShapeWeight(0, 40);
    balloon->SetBlendShapeWeight(1, 100);
    EXPECT_EQ(balloon->GetBlendShapeWeight(0), 40);
    EXPECT_EQ(balloon->GetBlendShapeWeight(1), 100);
    EXPECT_EQ(log().Count(LogType::Error), 0u);

    // -1 and 2 sit just outside the valid indices 0 and 1. The set and the get each log an error,
    // hence 2 per pass, and the log is cleared so passes don't add up.
    for (int bad : {-1, 2}) {
        log().Clear();
        balloon->SetBlendShapeWeight(bad, 7);
        EXPECT_EQ(balloon->GetBlendShapeWeight(bad), 0);
        EXPECT_EQ(log().Count(LogType::Error), 2u) << bad;
        EXPECT_TRUE(log().Contains(LogType::Error, "Balloon")) << bad;
    }
    EXPECT_EQ(balloon->GetBlendShapeWeight(1), 100);
    balloon->SetBlendShapeCount(3);  // a grown mesh keeps its weights; the new shape starts at 0
    EXPECT_EQ(balloon->GetBlendShapeWeight(1), 100);
    EXPECT_EQ(balloon->GetBlendShapeWeight(2), 0);
}

TEST_F(RenderStateTest, LinePositionsAreBoundsChecked) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 5}}));
    EXPECT_EQ(line->GetPosition(-1), glm::vec3(0));
    // One error from setting index 2 and one from reading index -1, which returns a zero vector.
    EXPECT_EQ(log().Count(LogType::Error), 2u);
}

TEST_F(RenderStateTest, ChangingARenderersMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Fill");
    shared->SetFloat("_Fill", 0.25f);
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to material() gives this renderer its own instance, so the write below must
    // reach neither the shared material nor b.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    own->SetFloat("_Fill", 0.75f);
    EXPECT_EQ(a->material(), own);  // made once, then kept
    EXPECT_EQ(a->material()->GetFloat("_Fill"), 0.75f);
    EXPECT_EQ(shared->GetFloat("_Fill"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    EXPECT_EQ(GameObject::Create("c")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST_F(RenderStateTest, ANonLoopingParticleSystemPlaysForItsDurationAndLongestLifetime) {
    // Created inactive so that main can be set up before activation starts playback.
    auto* go = GameObject::Create("Confetti", nullptr, false);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 1;
    particles->main.startLifetime = {0.2f, 0.5f};
    EXPECT_FALSE(particles->isPlaying());
    go->SetActive(true);  // plays on activation
    // The system runs for duration plus the longest lifetime, 1 + 0.5 = 1.5 s. Five ticks reach
    // 1.25 s, already past the 1.2 s that the shortest lifetime would give; the sixth reaches 1.5
    // s and ends it.
    Tick(5, 0.25);
    EXPECT_TRUE(particles->isPlaying());
    Tick(1, 0.25);
    EXPECT_FALSE(particles->isPlaying());

    particles->main.loop = true;
    // The object is already active and the system has stopped, so it has to be started by hand.
    // Ten seconds of ticks then show that looping ignores the 1.5 s limit.
    particles->Play();
    Tick(40, 0.25);
    EXPECT_TRUE(particles->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(RenderStateTest, InvalidScreenSizesAndQualityLevelsAreRejected) {
    Screen::SetResolution(540, 960, true);
    // Each pair has one bad dimension. The call must be refused as a whole: the valid half and the
    // windowed flag are not applied either.
    for (auto [w, h] : {std::pair{0, 960}, std::pair{540, -1}}) Screen::SetResolution(w, h, false);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_TRUE(Screen::fullScreen());

    QualitySettings::SetQualityLevel(0);
    // The number of names is one past the last valid level. With the two sizes above, these two
    // calls make up the 4 errors.
    for (int bad : {-1, static_cast<int>(QualitySettings::names().size())})
        QualitySettings::SetQualityLevel(bad);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(log().Count(LogType::Error), 4u);
}

}  // namespace
}  // namespace engine
