/*
 * Labels gather in the UiSystem under a frame number, which both writing and reading compare with
 * the current frame.
 */
#include "engine/ui/gui.h"

#include "engine/core/time.h"
#include "engine/ui/ui_system.h"

namespace engine {

void GUI::Label(Rect position, std::string_view text) {
    Label(position, text, GUIStyle{});
}

void GUI::Label(Rect position, std::string_view text, const GUIStyle& style) {
    UiSystem& ui = UiSystem::Get();
    // The first label of a frame starts that frame's record.
    if (ui.guiFrame != Time::frameCount()) {
        ui.guiLabels.clear();
        ui.guiFrame = Time::frameCount();
    }
    ui.guiLabels.push_back({position, std::string(text), style});
}

std::vector<GuiLabel> GUI::RecordedLabels() {
    const UiSystem& ui = UiSystem::Get();
    // Labels from frame 7 stay stored until the next Label call, but a read in frame 8 gives an
    // empty list.
    return ui.guiFrame == Time::frameCount() ? ui.guiLabels : std::vector<GuiLabel>{};
}

}  // namespace engine
