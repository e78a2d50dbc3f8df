#pragma once

namespace engine {

// The path and its follower as content authors them: the path's points and whether it closes, the
// follower's path, speed, direction, following and looping switches.
void RegisterSplineTypes();

}  // namespace engine
