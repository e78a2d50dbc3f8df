#pragma once
// Makes the micro-game base, the empty micro-game template, the stand-alone micro-game runner and
// the micro-game type enum known to content.
namespace game {
void RegisterMicroGameFrameworkTypes();
}
