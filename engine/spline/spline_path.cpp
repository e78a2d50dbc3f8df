/*
 * Rebuilds the curve when its points or closing change, and applies the object's transform only
 * when a position is asked for.
 */
#include "engine/spline/spline_path.h"

#include "engine/core/gameobject.h"

namespace engine {

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints, bool closed) {
    closed_ = closed;
    spline_ = CatmullRomSpline(std::move(localPoints), closed);
}

void SplinePath::set_closed(bool closed) {
    // The by-value parameter holds its own points while `spline_` is replaced.
    SetPoints(spline_.points(), closed);
}

glm::vec3 SplinePath::WorldPositionAtDistance(float distance) const {
    return transform()->TransformPoint(spline_.PositionAtDistance(distance));
}

}  // namespace engine
