#include "core/flow/flow_types.h"
#include "engine/core/modules.h"

namespace game {
// Defined beside what it connects.
void ConnectLevelEventHooks();
}  // namespace game

ENGINE_MODULE_INSTALLER(core_flow) {
    game::RegisterFlowTypes();
    game::ConnectLevelEventHooks();
}
