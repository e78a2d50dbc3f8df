/*
 * Checks that the banner backdrop starts hidden, takes its colour from the service root, and shows
 * its image once a banner has loaded. The root and the backdrop sit under one layer object, and
 * OnAdLoaded is called directly in place of an ad.
 */
#include "services/root/banner_background.h"

#include <gtest/gtest.h>

#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "services/root/transport_layer.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class BannerBackgroundTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override { engine::InstallModules(); }
};

TEST_F(BannerBackgroundTest, StartsHiddenInTheRootsColourAndShowsOnceABannerLoads) {
    engine::GameObject* layer = engine::GameObject::Create("Services");
    auto* root = engine::GameObject::Create("Root", layer->transform())->AddComponent<TransportLayer>();
    // The colour is set before the first frame, so the backdrop finds it there when it starts up;
    // the image itself is never given a colour by the test.
    root->BannerBackgroundColor = engine::Color{0.2f, 0.4f, 0.6f, 1};

    engine::GameObject* object = engine::GameObject::Create("BannerBackground", layer->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1080, 168});
    auto* image = object->AddComponent<engine::Image>();
    auto* backdrop = object->AddComponent<BannerBackground>();
    Tick();

    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->color, root->BannerBackgroundColor);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(1080, 168)) << "no safe-area height on this device";

    backdrop->OnAdLoaded("banner", 0);
    EXPECT_TRUE(image->enabled());
}

}  // namespace
}  // namespace game
