#pragma once

namespace game {

// The reflected types of the shared pieces, which the games' own registrations name as bases.
void RegisterMiniGameFrameworkTypes();

}  // namespace game
