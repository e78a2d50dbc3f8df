#include "core/flow/flow_types.h"
#include "engine/core/modules.h"

namespace game {
// Defined beside what they connect (level_events.cpp, the orchestrators, the bridge).
void ConnectLevelEventHooks();
void ConnectMiniGameSignalHook();
void ConnectMicroGameSignalHooks();
void ConnectDialogueGateHook();
}  // namespace game

ENGINE_MODULE_INSTALLER(core_flow) {
    game::RegisterFlowTypes();
    game::ConnectLevelEventHooks();
    game::ConnectMiniGameSignalHook();
    game::ConnectMicroGameSignalHooks();
    game::ConnectDialogueGateHook();
}
