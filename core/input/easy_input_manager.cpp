#include "core/input/easy_input_manager.h"

#include "engine/core/gameobject.h"
#include "engine/core/log.h"

namespace game {

void EasyInputManager::Awake() {
    // The extended handler is what reports enter and exit; the base only adds a plain one.
    if (!GetComponent<InputEventHandler>()) gameObject()->AddComponent<ExtendedInputEventHandler>();
    PlayerInputBase::Awake();
}

void EasyInputManager::Start() {
    PlayerInputBase::Start();
    auto* extended = dynamic_cast<ExtendedInputEventHandler*>(EventHandler());
    if (!extended) {
        engine::Debug::LogWarning(
            "EasyInputManager '" + gameObject()->name() +
            "': its event handler does not report enter and exit; Entered and Exited stay silent");
        return;
    }
    extended->PointerEntered.Subscribe(this, &EasyInputManager::OnPointerEntered);
    extended->PointerExited.Subscribe(this, &EasyInputManager::OnPointerExited);
}

}  // namespace game
