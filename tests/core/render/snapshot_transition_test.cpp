// The snapshot transition: which view it copies, how long it keeps rendering, and that a missing
// camera never stops the flow waiting on it.
#include "core/render/snapshot_transition.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "engine/core/layer_mask.h"
#include "engine/render/screen.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class SnapshotTransitionTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        snapshotCamera = engine::GameObject::Create("SnapShotCamera")->AddComponent<engine::Camera>();
        // Starts disabled, so an enabled camera in a test is the work of Snapshot.
        snapshotCamera->set_enabled(false);
        image = engine::GameObject::Create("Background")->AddComponent<engine::RawImage>();
        target = engine::GameObject::Create("Target")->AddComponent<engine::Camera>();
        target->transform()->SetPosition({1, 2, 3});
        target->orthographic = true;
        target->orthographicSize = 7;
        // The target sees every layer, the UI included, so a cleared UI bit in the copied mask can
        // only come from Snapshot.
        target->cullingMask = engine::LayerMask::kEverything;
        snapshot = SnapshotTransition(snapshotCamera, image);
        // Needs the camera and the image handed over in the line above, since it assigns the new
        // texture to both.
        snapshot.CreateTexture();
    }

    engine::Camera* snapshotCamera = nullptr;
    engine::RawImage* image = nullptr;
    engine::Camera* target = nullptr;
    SnapshotTransition snapshot;
};

TEST_F(SnapshotTransitionTest, TheTextureHasTheScreensSizeAndIsSharedByImageAndCamera) {
    const auto& texture = snapshot.RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), engine::Screen::width());
    EXPECT_EQ(texture->height(), engine::Screen::height());
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_EQ(texture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(image->texture, texture);
    EXPECT_EQ(snapshotCamera->targetTexture, texture);
}

TEST_F(SnapshotTransitionTest, CopiesTheTargetsViewWithoutTheUILayerAndKeepsRenderingForHalfASecond) {
    int completions = 0;
    snapshot.Snapshot(target, false, [&] { ++completions; });
    EXPECT_EQ(snapshotCamera->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(snapshotCamera->orthographic);
    EXPECT_FLOAT_EQ(snapshotCamera->orthographicSize, 7);
    // NameToLayer gives a layer's index and the mask holds one bit per layer, hence the shift:
    // index 5 would be tested with 32. The check of bit 0 below makes sure that the mask was not
    // simply emptied.
    EXPECT_EQ(snapshotCamera->cullingMask & (1 << engine::LayerMask::NameToLayer("UI")), 0);
    EXPECT_NE(snapshotCamera->cullingMask & 1, 0);
    // No tick has passed yet, so the first picture is requested inside the call itself.
    EXPECT_EQ(snapshotCamera->renderRequestCount(), 1);
    EXPECT_TRUE(snapshotCamera->enabled());
    // The half second ends between tick 29 and tick 31, as it does with ticks of a sixtieth of a
    // second. The camera must stay enabled until then and go off with the completion.
    Tick(29);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(snapshotCamera->enabled());
    Tick(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(snapshotCamera->enabled());
}

TEST_F(SnapshotTransitionTest, AnInstantSnapshotCompletesInsideTheCall) {
    int completions = 0;
    snapshot.Snapshot(target, true, [&] { ++completions; });
    // There is no Tick before this check: the callback has run by the time Snapshot returns, and
    // the camera is already off again.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(snapshotCamera->enabled());
}

TEST_F(SnapshotTransitionTest, WithoutACameraTheCompletionStillComes) {
    // Built without camera or image, and given a null target below. The error is logged, but the
    // callback still comes, exactly once, so a flow waiting for it goes on.
    SnapshotTransition bare;
    int completions = 0;
    bare.Snapshot(nullptr, false, [&] { ++completions; });
    Tick(31);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no snapshot camera"));
}

}  // namespace
}  // namespace game
