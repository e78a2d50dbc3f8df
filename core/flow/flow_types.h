#pragma once
// Makes the orchestration's components (the mini-game base, the two orchestrators, the bridge) and
// the type enums they author known to content.
namespace game {
void RegisterFlowTypes();
}
