#pragma once
// Makes the UI framework's screens, transitions, overlays and small widgets, and their type enums,
// known to content.
namespace game {
void RegisterUIFrameworkTypes();
}
