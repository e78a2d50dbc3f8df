#pragma once
// Internal to the UI module: its per-runtime state (canvases, layout bookkeeping, the event system,
// fonts, the immediate-mode GUI record) and the frame hooks that keep it current. Created on first
// use of any part of the UI; the hooks run from then on:
//   Input phase, before touches are applied: pointer records of lifted fingers are dropped;
//   LateUpdate phase: root canvases are placed for the screen, pending layouts rebuilt, then the
//   immediate-mode GUI pass (OnGUI) runs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/font.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"

namespace engine {

class Canvas;
class LayoutGroup;
class RectTransform;

struct UiSystem {
    UiSystem();

    static UiSystem& Get();
    // Null when the UI was never used in this runtime (teardown paths must not create it).
    static UiSystem* TryGet();

    void RefreshCanvases();
    void UpdateLayouts();

    std::vector<Ref<Canvas>> canvases;           // enabled, in the order they were enabled
    std::vector<Ref<LayoutGroup>> layoutGroups;  // enabled
    std::vector<Ref<RectTransform>> dirtyLayouts;
    bool rebuildingLayout = false;

    EventSystem events;

    std::map<std::string, std::shared_ptr<Font>, std::less<>> builtinFonts;
    std::shared_ptr<Material> defaultMaterial = std::make_shared<Material>("Default UI Material");

    std::vector<GuiLabel> guiLabels;
    std::int64_t guiFrame = -1;  // the frame whose GUI pass recorded guiLabels
};

}  // namespace engine
