#pragma once
// Makes the touch input components known to content.
namespace game {
void RegisterInputTypes();
}
