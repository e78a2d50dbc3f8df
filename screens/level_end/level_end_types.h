#pragma once
// Makes the level-end popup and its variants known to content.
namespace game {
void RegisterLevelEndTypes();
}
