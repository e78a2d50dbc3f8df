/*
 * Registers the money-bubble types and hooks when this module is installed.
 */
#include "engine/core/modules.h"
#include "microgames/moneybubble/money_bubble.h"

ENGINE_MODULE_INSTALLER(microgames_moneybubble) {
    game::RegisterMoneyBubbleTypes();
}
