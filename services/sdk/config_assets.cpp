/*
 * Keeps the run's one EditorRetrievedData in the engine's static state.
 */
#include "services/sdk/config_assets.h"

#include "engine/core/runtime.h"

namespace game {

EditorRetrievedData& EditorRetrievedData::Current() {
    return engine::StaticState<EditorRetrievedData>();
}

}  // namespace game
