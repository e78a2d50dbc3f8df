#pragma once
// A line renderer as state: its points, start and end widths and colours, and whether the points
// are in world or local space.
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count is logged and read as 0; new points start at the origin.
    void SetPositionCount(int count);
    // An index outside 0..count-1 is logged; the set changes nothing and the get gives the origin.
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    // Replaces every point (and the count).
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return positions_; }

  private:
    bool CheckIndex(int index) const;
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
