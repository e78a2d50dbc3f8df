/*
 * Registers UI component types for content under fixed names. Entries made with Property go
 * through a setter, so its side effects run when content sets a value, while Field binds the data
 * member itself.
 */
#include "engine/ui/ui_reflection.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes() {
    Reflect<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::SetAnchoredPosition);
    Reflect<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
    Reflect<GraphicRaycaster>("GraphicRaycaster");
    // Going through SetText parses the string and marks the layout for rebuild. Size, style and
    // alignment are not registered here and start from the class defaults, such as size 14.
    Reflect<Text>("Text").Property("text", &Text::SetText);
    Reflect<Image>("Image").Field("color", &Image::color).Property("fillAmount", &Image::SetFillAmount);
    Reflect<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Property("spacing", &VerticalLayoutGroup::SetSpacing)
        .Property("childControlWidth", &VerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &VerticalLayoutGroup::SetChildControlHeight)
        .Property("childForceExpandWidth", &VerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &VerticalLayoutGroup::SetChildForceExpandHeight);
    // Registered by name alone; click listeners are added in code.
    Reflect<Button>("Button");
}

}  // namespace engine
