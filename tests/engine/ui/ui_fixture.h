#pragma once
// Shared fixture of the UI tests: a 1000 x 800 screen, an overlay canvas with a raycaster, helpers
// to build rectangles and to run queued input to the end.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/test_input.h"
#include "tests/support/headless_runtime.h"

namespace engine::testing {

class UiFixture : public HeadlessRuntime {
  protected:
    static constexpr glm::vec2 kScreen{1000, 800};

    void SetUp() override {
        Screen::SetResolution(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), true);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }

    // A rectangle under `parent` (the canvas when null) placed by anchors, pivot, position and size.
    RectTransform* MakeRect(const std::string& name, Transform* parent = nullptr,
                            glm::vec2 anchorMin = {0.5f, 0.5f}, glm::vec2 anchorMax = {0.5f, 0.5f},
                            glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 position = {0, 0},
                            glm::vec2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvasObject->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    // A centred image of the given size and position (relative to the parent's centre).
    Image* MakeImage(const std::string& name, glm::vec2 position, glm::vec2 size,
                     Transform* parent = nullptr) {
        RectTransform* rect =
            MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->gameObject()->AddComponent<Image>();
    }

    // Ticks until every queued input event has been applied.
    void RunInput() {
        for (int guard = 0; guard < 1000 && TestInput::pending() > 0; ++guard) Tick();
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
