#pragma once
// Immediate-mode GUI labels for debug overlays. Components draw them from OnGUI, which runs once per
// frame after LateUpdate (while the UI module is in use); nothing is drawn here: each frame's labels
// are recorded so tests and a front end can read them. Rectangles are in GUI space (pixels from
// the top-left corner).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui_types.h"

namespace engine {

struct GUIStyleState {
    Color textColor = Color::white();
};

struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    TextAnchor alignment = TextAnchor::UpperLeft;
    GUIStyleState normal;
};

struct GuiLabel {
    Rect position;
    std::string text;
    GUIStyle style;
};

struct GUI {
    static void Label(Rect position, std::string_view text);
    static void Label(Rect position, std::string_view text, const GUIStyle& style);
    // The labels of the current frame's GUI pass, in drawing order (empty before it has run).
    static std::vector<GuiLabel> RecordedLabels();
};

}  // namespace engine
