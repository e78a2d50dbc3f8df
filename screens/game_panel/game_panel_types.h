#pragma once
// Makes the head-up display's components known to content.
namespace game {
void RegisterGamePanelTypes();
}
