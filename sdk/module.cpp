/*
 * Registers the back end's log levels with the engine under their names, so that code can offer
 * them as text.
 */
#include <string_view>

#include "engine/core/modules.h"
#include "engine/reflect/enum_names.h"
#include "sdk/app_backend.h"

// The stand-ins' enums that game code offers by name (the developer console's log level command).
ENGINE_MODULE_INSTALLER(sdk) {
    using sdk::BackendLogLevel;
    // The texts come from BackendLogLevelName, so they cannot drift from what that function gives
    // elsewhere. The list is written out by hand: a level added to the enum needs its own entry
    // here.
    engine::RegisterEnum<BackendLogLevel>(
        "BackendLogLevel", {{sdk::BackendLogLevelName(BackendLogLevel::Verbose), BackendLogLevel::Verbose},
                            {sdk::BackendLogLevelName(BackendLogLevel::Debug), BackendLogLevel::Debug},
                            {sdk::BackendLogLevelName(BackendLogLevel::Info), BackendLogLevel::Info},
                            {sdk::BackendLogLevelName(BackendLogLevel::Warning), BackendLogLevel::Warning},
                            {sdk::BackendLogLevelName(BackendLogLevel::Error), BackendLogLevel::Error},
                            {sdk::BackendLogLevelName(BackendLogLevel::Assert), BackendLogLevel::Assert}});
}
