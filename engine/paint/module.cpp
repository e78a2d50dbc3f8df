/*
 * Registers the canvas, the brush and the brush's mode for reflection under the names content
 * uses.
 */
#include "engine/core/modules.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_canvas.h"
#include "engine/reflect/reflect.h"

// The paintable picture and the brush as content authors them.
ENGINE_MODULE_INSTALLER(engine_paint) {
    // Bound to setters instead of fields, so authored values go through the same checks as values
    // set from code.
    engine::Reflect<engine::PaintCanvas>("PaintCanvas")
        .Property("size", &engine::PaintCanvas::set_size)
        .Property("pixels", &engine::PaintCanvas::set_pixels);
    engine::RegisterEnum<engine::BrushMode>("BrushMode", {"Paint", "Erase"});
    engine::Reflect<engine::PaintBrush>("PaintBrush")
        .Field("mode", &engine::PaintBrush::mode)
        .Field("color", &engine::PaintBrush::color)
        .Field("radius", &engine::PaintBrush::radius)
        .Field("maxDepth", &engine::PaintBrush::maxDepth);
}
