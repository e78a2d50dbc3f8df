#pragma once
// An authored marker component of the main scene; it has no fields and no behaviour.
#include "engine/core/component.h"

namespace game {

class LevelManagerLevelList : public engine::Behaviour {};

}  // namespace game
