#pragma once
// A brush or an eraser: while it is enabled and `painting`, every frame (late, after the game has
// moved it) it stamps its disc where its object's position projects onto its canvas, joined to the
// previous frame's stamp so that a fast stroke has no gaps. The eraser makes pixels transparent.
// The stroke breaks when the brush is switched off, stops painting or leaves the canvas.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/paint/paint_canvas.h"

namespace engine {

enum class BrushMode { Paint, Erase };

class PaintBrush : public Behaviour {
  public:
    PaintCanvas* canvas() const { return canvas_.get(); }
    void set_canvas(PaintCanvas* canvas);

    BrushMode mode = BrushMode::Paint;
    Color color = Color::white();
    float radius = 0.05f;   // in the canvas's local units
    float maxDepth = 0.5f;  // how far off the canvas plane the brush still paints (local units)

    bool painting() const { return painting_; }
    void set_painting(bool painting);

    void LateUpdate() override;
    void OnDisable() override;

  private:
    Ref<PaintCanvas> canvas_;
    bool painting_ = true;
    std::optional<glm::vec2> last_;
};

}  // namespace engine
