#pragma once
// Kept for callers written before module installers: installs every module the program links (see
// engine::InstallModules), which registers every component the main scene is built from. Installing
// again does nothing on the same runtime.
namespace game {
void RegisterMainSceneTypes();
}
