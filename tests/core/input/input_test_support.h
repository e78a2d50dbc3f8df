#pragma once
// A 1000 x 800 screen with an overlay canvas that catches pointer events, multi-touch on (as the
// boot object sets it), and input run through the same queue as real touches.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/application.h"
#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/test_input.h"
#include "tests/support/headless_runtime.h"

namespace game::testing {

class TouchFixture : public engine::testing::HeadlessRuntime {
  protected:
    static constexpr glm::vec2 kScreen{1000, 800};

    void SetUp() override {
        engine::Screen::SetResolution(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), true);
        engine::Application::SetMultiTouchEnabled(true);
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
    }

    // An image that catches touches, `size` pixels, centred at `centre` (screen pixels).
    engine::GameObject* TouchArea(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, canvasObject->transform());
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        go->AddComponent<engine::Image>();
        return go;
    }

    // Applies every queued touch event.
    void RunInput() {
        for (int guard = 0; guard < 1000 && engine::TestInput::pending() > 0; ++guard) Tick();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace game::testing
