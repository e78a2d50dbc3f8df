#pragma once
// Makes the second-chance popup and its two variants known to content.
namespace game {
void RegisterSecondChanceTypes();
}
