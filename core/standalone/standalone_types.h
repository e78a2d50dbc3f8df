#pragma once
// Makes the stand-alone runners and the template mini-game known to content.
namespace game {
void RegisterStandaloneTypes();
}
