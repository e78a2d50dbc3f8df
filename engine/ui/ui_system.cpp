#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// After the game's LateUpdate hooks (order 0), so a frame's layout is settled before OnGUI.
constexpr int kGuiPassOrder = 1000;
}  // namespace

UiSystem::UiSystem() {
    Runtime& runtime = Runtime::Current();
    // Before touches are applied (the input module's hook has order 0): the records of fingers
    // lifted last frame go with their touches.
    runtime.AddHook(
        Phase::Input, [this] { events.DropReleasedPointers(); }, -1);
    runtime.AddHook(Phase::LateUpdate, [this] {
        RefreshCanvases();
        UpdateLayouts();
    });
    runtime.AddHook(
        Phase::LateUpdate, [] { Runtime::Current().objects().BroadcastOnGUI(); }, kGuiPassOrder);
}

UiSystem& UiSystem::Get() {
    return StaticState<UiSystem>();
}

UiSystem* UiSystem::TryGet() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->TryStatics<UiSystem>() : nullptr;
}

void UiSystem::RefreshCanvases() {
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
    // By index and without a copy: a placement update may add a canvas, and this runs every frame.
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* canvas = canvases[i].get()) canvas->UpdatePlacement();
}

std::shared_ptr<Font> Font::GetBuiltin(std::string_view name) {
    if (name != "Arial") {
        Debug::LogError("Font: no built-in font named '" + std::string(name) + "'");
        return nullptr;
    }
    auto& fonts = UiSystem::Get().builtinFonts;
    auto it = fonts.find(name);
    if (it == fonts.end())
        it = fonts.emplace(std::string(name), std::make_shared<Font>(std::string(name))).first;
    return it->second;
}

}  // namespace engine
