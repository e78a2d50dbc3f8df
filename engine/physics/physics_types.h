#pragma once
// Makes the physics components known to content, so templates and scenes can carry colliders,
// rigid bodies, character movers and camera raycasters with their settings.
namespace engine {
void RegisterPhysicsTypes();
}
