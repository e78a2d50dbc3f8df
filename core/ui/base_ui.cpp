/*
 * Takes a screen through opening and closing in one fixed order: guard, flag, before hook, visible
 * part, after hook, event. All of it runs within the one call, so a subclass that wants an
 * animated exit must finish it before calling `Close`. The overlays share one `Updated` event,
 * held in engine state rather than in an instance.
 */
#include "core/ui/base_ui.h"

#include <stdexcept>

#include "core/contracts/play.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct OverlayUIStatics {
    engine::Event<> updated;
};

// A bare `TransitionUI` throws at its first hook, before its visible part is touched.
[[noreturn]] void NotImplemented(const char* hook) {
    throw std::logic_error(std::string("TransitionUI::") + hook +
                           " is not implemented: use a transition subclass");
}
}  // namespace

void ISaltScripts::SetMainAndParentActive(bool active) const {
    if (engine::GameObject* main = MainGameObject()) main->SetActive(active);
    if (engine::GameObject* parent = ParentGameObject()) parent->SetActive(active);
}

engine::GameObject* ISaltScripts::ParentObjectOf(const engine::Component& component) {
    engine::Transform* parent = component.transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void BaseUI::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(bool forceOpen, const std::any& parameters) {
    if (_isOpen) return;
    if (!forceOpen && contracts::IsPatientDialogueUnfinished()) return;
    // Set before the hooks, so an `Open` made from one of them returns at the first check, while a
    // `Close` made from one goes through.
    _isOpen = true;
    OnBeforeOpen(parameters);
    ShowVisiblePart(true);
    OnAfterOpen(parameters);
    Opened.Raise();
}

void BaseUI::Close(std::function<void()> onComplete) {
    if (!_isOpen) return;
    _isOpen = false;
    OnBeforeClose();
    ShowVisiblePart(false);
    OnAfterClose();
    Closed.Raise();
    if (onComplete) onComplete();
}

void BaseUI::FireClosedEvent() {
    Closed.Raise();
}

void BaseUI::ShowVisiblePart(bool shown) {
    // With an `ISaltScripts` on the screen, its own switching replaces toggling the screen's
    // object.
    if (auto* salt = GetComponent<ISaltScripts>()) {
        shown ? salt->Enable() : salt->Disable();
    } else {
        gameObject()->SetActive(shown);
    }
}

engine::Event<>& OverlayUI::Updated() {
    return engine::StaticState<OverlayUIStatics>().updated;
}

void OverlayUI::UpdateOverlays() {
    Updated().Raise();
}

void TransitionUI::OnBeforeOpen(const std::any&) {
    NotImplemented("OnBeforeOpen");
}
void TransitionUI::OnAfterOpen(const std::any&) {
    NotImplemented("OnAfterOpen");
}
void TransitionUI::OnBeforeClose() {
    NotImplemented("OnBeforeClose");
}
void TransitionUI::OnAfterClose() {
    NotImplemented("OnAfterClose");
}

}  // namespace game
