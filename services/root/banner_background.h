#pragma once
// The backdrop behind the banner ad: a UI image that starts hidden, tinted with the service root's
// banner colour and grown by the safe-area height, and shows once a banner has loaded. Nothing
// reports a banner load to it, so it stays hidden.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

class BannerBackground : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> backgroundImageTransform;
    engine::Ref<engine::Image> backgroundImage;

    void Awake() override;
    void Start() override;

    // Shows the backdrop.
    void OnAdLoaded(std::string_view adUnitId, float height);
    // The height kept free at the screen's bottom edge: none on this device.
    static float GetSafetyHeight() { return 0; }
};

}  // namespace game
