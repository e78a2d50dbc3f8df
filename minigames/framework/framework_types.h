#pragma once
#include <string_view>

#include "engine/reflect/type_registry.h"

namespace game {

// The reflected types of the shared pieces, which the games' own registrations name as bases.
void RegisterMiniGameFrameworkTypes();

// A level's content rule: the reference list `field` must name at least one `what` (a level without
// one would never end).
void RequireOne(const engine::AuthoredComponent& level, std::string_view field, std::string_view what);

}  // namespace game
