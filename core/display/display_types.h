#pragma once
// Makes the display-tuning components known to content.
namespace game {
void RegisterDisplayTypes();
}
