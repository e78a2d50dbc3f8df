#pragma once
// Makes the connection checker and the no-connection popup known to content.
namespace game {
void RegisterConnectionTypes();
}
