/*
 * Awake looks up the image and its rect, Start hides, tints and sizes them, and OnAdLoaded shows
 * the image; a missing component is skipped at each step.
 */
#include "services/root/banner_background.h"

#include "engine/core/gameobject.h"
#include "services/root/transport_layer.h"

namespace game {

void BannerBackground::Awake() {
    backgroundImageTransform = GetComponent<engine::RectTransform>();
    backgroundImage = GetComponent<engine::Image>();
}

void BannerBackground::Start() {
    engine::Image* image = backgroundImage.get();
    if (image) {
        image->set_enabled(false);
        if (const TransportLayer* root = TransportLayer::Instance())
            image->color = root->BannerBackgroundColor;
    }
    // The height is added to the current size, so a second run would add it again.
    if (engine::RectTransform* rect = backgroundImageTransform.get())
        rect->SetSizeDelta(rect->sizeDelta() + glm::vec2(0, GetSafetyHeight()));
}

void BannerBackground::OnAdLoaded(std::string_view /*adUnitId*/, float /*height*/) {
    if (engine::Image* image = backgroundImage.get()) image->set_enabled(true);
}

}  // namespace game
