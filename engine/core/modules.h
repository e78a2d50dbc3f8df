#pragma once
// How a module plugs itself into a program: one installer function per module (its reflected types,
// its content registrations, its wiring), and a list of the installers of the modules a program links,
// which the build generates for every program (cmake/modules.cmake). Referencing every installer from
// that list keeps the linker from dropping a registration, and adding a module edits no central file.
#include <span>

namespace engine {

using ModuleInstaller = void (*)();

struct ModuleEntry {
    const char* name;  // the module's build target, e.g. "core_flow"
    ModuleInstaller install;
};

// The installers of the modules linked into this program, a module after every module it depends on.
// Defined by the source file the build generates for each program.
std::span<const ModuleEntry> LinkedModules();

// Runs every linked module's installer once for the current runtime (a fresh runtime runs them again);
// later calls on the same runtime do nothing.
void InstallModules();

// True once InstallModules has run the installer of `name` on the current runtime.
bool IsModuleInstalled(const char* name);

}  // namespace engine

// Defines the installer of the module whose build target is `target` (a file `module.cpp` in the
// module's folder holds it): ENGINE_MODULE_INSTALLER(core_flow) { RegisterFlowTypes(); }
#define ENGINE_MODULE_INSTALLER(target) void EngineModuleInstall_##target()
