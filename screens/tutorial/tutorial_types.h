#pragma once
// Makes the tutorial hand's components known to content.
namespace game {
void RegisterTutorialTypes();
}
