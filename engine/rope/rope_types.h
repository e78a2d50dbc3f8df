#pragma once
// Makes the rope known to content, so templates can carry ropes between two of their objects.
namespace engine {
void RegisterRopeTypes();
}
