#include "core/ui/mini_game_description_overlay_ui.h"

#include "core/data/game_config.h"
#include "core/ui/ui_flow_hooks.h"
#include "core/ui/ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace game {

namespace {
struct DescriptionOverlayStatics {
    engine::Ref<MiniGameDescriptionOverlayUI> instance;
    bool finished = false;
};

DescriptionOverlayStatics& S() {
    return engine::StaticState<DescriptionOverlayStatics>();
}
}  // namespace

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& description) {
    if (!GameConfig::IsDescriptionsActive() || description.empty()) return;
    MiniGameDescriptionOverlayUI* overlay = S().instance.get();
    if (!overlay) {
        engine::Debug::LogError(
            "MiniGameDescriptionOverlayUI: no description overlay is initialised; nothing is shown");
        return;
    }
    S().finished = false;
    if (UIManager* manager = overlay->GetComponentInParent<UIManager>())
        manager->OpenOverlay(overlay->OverlayType);
    overlay->Play(description);
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (!S().finished) ShowDescription(UIFlowHooks::CurrentSessionDescription());
}

bool MiniGameDescriptionOverlayUI::IsFinished() {
    return S().finished;
}

void MiniGameDescriptionOverlayUI::OnInitialize() {
    S().instance = this;
    Disable();
    UIFlowHooks::Subscribe(
        UIFlowSignal::MicroGameStarted, [this] { SetGraphicsShown(false); }, this);
    UIFlowHooks::Subscribe(
        UIFlowSignal::MicroGameFinished, [this] { SetGraphicsShown(true); }, this);
    if (!GameConfig::IsDescriptionsActive()) return;
    if (UIManager* manager = GetComponentInParent<UIManager>()) manager->OpenOverlay(OverlayType);
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
    _miniGameStarted = UIFlowHooks::Subscribe(
        UIFlowSignal::MiniGameStarted, [this] { OnMiniGameStarted(); }, this);
    // Renewed at every open, so a description that played to its end after a pause is still
    // known as finished at the next resume.
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Subscribe(
            this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    UIFlowHooks::Unsubscribe(UIFlowSignal::MiniGameStarted, _miniGameStarted);
    _miniGameStarted = {};
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Unsubscribe(
            this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnMiniGameStarted() {
    ShowDescription(UIFlowHooks::CurrentSessionDescription());
}

void MiniGameDescriptionOverlayUI::SetGraphicsShown(bool shown) {
    for (const auto& graphic : graphicsToHideDuringMicroGames)
        if (graphic) graphic->set_enabled(shown);
}

void MiniGameDescriptionOverlayUI::OnAnimEventOccured(const std::string& key) {
    if (key == "Closed") S().finished = true;
}

void MiniGameDescriptionOverlayUI::Play(const std::string& description) {
    if (descriptionText) descriptionText->SetText(description);
    if (animator) animator->SetTrigger("Show");
}

}  // namespace game
