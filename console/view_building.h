#pragma once
// Internal to the console: the few building steps its panels share.
#include <glm/glm.hpp>

#include "engine/core/gameobject.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game::detail {

// A new object with a rectangle under `parent`, at scale 1.
inline engine::RectTransform* MakeRect(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = engine::RequireRectTransform(*object);
    rect->SetLocalScale(glm::vec3(1));
    return rect;
}

// Stretched between the anchors, no offsets.
inline void Stretch(engine::RectTransform* rect, glm::vec2 anchorMin = {0, 0}, glm::vec2 anchorMax = {1, 1}) {
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

// A scroll view's content: the full width, hanging from the top, of the given height.
inline void TopContent(engine::RectTransform* rect, float height) {
    rect->SetPivot({0.5f, 1});
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, height});
}

// A vertical scroll view with a rectangle mask, stretched between the anchors.
inline engine::ScrollRect* MakeScrollView(const char* name, engine::Transform* parent, glm::vec2 anchorMin,
                                          glm::vec2 anchorMax) {
    engine::RectTransform* rect = MakeRect(name, parent);
    Stretch(rect, anchorMin, anchorMax);
    auto* scroll = rect->gameObject()->AddComponent<engine::ScrollRect>();
    rect->gameObject()->AddComponent<engine::RectMask2D>();
    scroll->horizontal = false;
    return scroll;
}

}  // namespace game::detail
