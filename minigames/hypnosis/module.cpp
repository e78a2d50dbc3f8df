#include "engine/core/modules.h"
#include "minigames/hypnosis/hypnosis_mini_game_manager.h"

// The hypnosis game's component types and the methods its level templates call.
ENGINE_MODULE_INSTALLER(minigames_hypnosis) {
    game::RegisterHypnosisTypes();
}
