/*
 * Records pointer and selection callbacks as flags, and turns clicks into a button's event or a
 * toggle's flip. The flags follow the callbacks even while the control is not interactable; the
 * click handlers are what check that. Changes to a toggle's value pass through
 * SetIsOnWithoutNotify, which keeps the check graphic in step.
 */
#include "engine/ui/selectable.h"

#include "engine/core/gameobject.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && EffectOfCanvasGroups(*gameObject()).interactable;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect() {
    selected_ = true;
}
void Selectable::OnDeselect() {
    selected_ = false;
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    // TryGet does not create the UI system, so disabling a control during shutdown cannot bring it
    // back.
    if (UiSystem* ui = UiSystem::TryGet(); ui && ui->events.currentSelectedGameObject() == gameObject())
        ui->events.SetSelectedGameObject(nullptr);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Raise();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* check = graphic_.get()) check->set_enabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // Setting the current value raises nothing, so a listener that writes it back does not loop.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
