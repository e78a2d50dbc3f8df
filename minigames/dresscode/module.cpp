#include "engine/core/modules.h"
#include "minigames/dresscode/dress_code_mini_game_manager.h"

// The dress-code game's component types and the methods its level templates call.
ENGINE_MODULE_INSTALLER(minigames_dresscode) {
    game::RegisterDressCodeTypes();
}
