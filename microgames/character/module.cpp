#include "core/contracts/screens.h"
#include "engine/core/modules.h"
#include "microgames/character/customizable_character_behaviour.h"

ENGINE_MODULE_INSTALLER(microgames_character) {
    game::RegisterCustomizableCharacterTypes();
    // The orchestration asks for the characters of a mini-game to show the player's items.
    game::contracts::UpdateCharacterViews().Subscribe(&game::UpdateCharacterViewsBelow);
}
