#pragma once
// A path for movers: a centripetal Catmull-Rom curve through points given in the local space of the
// path's object, so that moving or turning the object carries the path along. Distances are measured
// in those local units (world units when the object is not scaled).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/spline/catmull_rom.h"

namespace engine {

class SplinePath : public Component {
  public:
    void SetPoints(std::vector<glm::vec3> localPoints, bool closed = false);
    // The authored forms: the points keep the path's closing, the closing keeps its points.
    void set_points(std::vector<glm::vec3> localPoints) { SetPoints(std::move(localPoints), closed_); }
    void set_closed(bool closed);
    const CatmullRomSpline& spline() const { return spline_; }
    float length() const { return spline_.length(); }
    bool closed() const { return spline_.closed(); }

    glm::vec3 WorldPositionAtDistance(float distance) const;

  private:
    CatmullRomSpline spline_;
    bool closed_ = false;
};

}  // namespace engine
