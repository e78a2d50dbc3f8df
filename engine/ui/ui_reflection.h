#pragma once
// Makes the UI toolkit's components usable in content: their type names and the fields templates
// set. Registering again does nothing.
namespace engine {

void RegisterUiTypes();

}  // namespace engine
