#pragma once
// Makes the orchestrators' types, the level session's properties and the orchestrators' start events
// known by their full names to the current runtime (the telemetry layer's boot handshake finds them so).
namespace game {
void RegisterFlowTypeNames();
}
