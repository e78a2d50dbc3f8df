/*
 * Runs the linked modules' installers in list order, at most once per runtime, and records their
 * names for IsModuleInstalled in that runtime's own state.
 */
#include "engine/core/modules.h"

#include <set>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
struct InstalledModules {
    bool ran = false;
    std::set<std::string, std::less<>> names;
};
}  // namespace

void InstallModules() {
    auto& installed = StaticState<InstalledModules>();
    if (installed.ran) return;
    // Set before the loop, so a call made from inside an installer returns at once instead of
    // recursing.
    installed.ran = true;
    for (const ModuleEntry& module : LinkedModules()) {
        Guarded("module installer", [&] { module.install(); });
        installed.names.emplace(module.name);
    }
}

bool IsModuleInstalled(const char* name) {
    const auto* installed = Runtime::Current().TryStatics<InstalledModules>();
    return installed && installed->names.contains(std::string_view(name));
}

}  // namespace engine
