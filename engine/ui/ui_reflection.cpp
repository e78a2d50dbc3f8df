#include "engine/ui/ui_reflection.h"

#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes() {
    Reflect<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::SetAnchoredPosition);
    Reflect<Canvas>("Canvas");
    Reflect<Text>("Text").Property("text", &Text::SetText);
    Reflect<Image>("Image");
    Reflect<Button>("Button");
}

}  // namespace engine
