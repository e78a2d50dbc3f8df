/*
 * Binds property names to the path's and the follower's setters, and the `spline` reference
 * straight to its field.
 */
#include "engine/spline/spline_types.h"

#include "engine/reflect/reflect.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_path.h"

namespace engine {

void RegisterSplineTypes() {
    RegisterEnum<SplineDirection>("SplineDirection", {"Forward", "Backward"});
    // Either order gives the same path: `set_closed` rebuilds from the current points, and
    // `set_points` passes on the current closing.
    Reflect<SplinePath>("SplinePath")
        .Property("closed", &SplinePath::set_closed)
        .Property("points", &SplinePath::set_points);
    Reflect<SplineFollower>("SplineFollower")
        .Ref("spline", &SplineFollower::spline_)
        .Property("followSpeed", &SplineFollower::set_followSpeed)
        .Property("direction", &SplineFollower::set_direction)
        .Property("follow", &SplineFollower::set_follow)
        .Property("loop", &SplineFollower::set_loop);
}

}  // namespace engine
