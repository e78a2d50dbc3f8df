#include "engine/core/modules.h"
#include "microgames/character/customizable_character_behaviour.h"

ENGINE_MODULE_INSTALLER(microgames_character) {
    game::RegisterCustomizableCharacterTypes();
}
