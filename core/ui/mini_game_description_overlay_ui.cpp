/*
 * Plays a game description as a text plus an animation and remembers, in the state behind S(),
 * whether that play has ended. A MiniGameStarted event or a direct ShowDescription call opens the
 * overlay through the parent UIManager and then calls Play; the animation's "Closed" event comes
 * back through the detector and sets `finished`. RestartDescription reads that flag to decide
 * whether to play again. The static methods reach the overlay through the instance OnInitialize
 * records, so that has to run first.
 */
#include "core/ui/mini_game_description_overlay_ui.h"

#include "core/contracts/play.h"
#include "core/data/game_config.h"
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
    // Cleared before Play, so that only a "Closed" event from here on marks the new description as
    // finished.
    S().finished = false;
    // Without a UIManager above it the overlay is not opened here, but it still gets its text and
    // trigger.
    if (UIManager* manager = overlay->GetComponentInParent<UIManager>())
        manager->OpenOverlay(overlay->OverlayType);
    overlay->Play(description);
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (!S().finished) ShowDescription(contracts::CurrentSessionDescription());
}

bool MiniGameDescriptionOverlayUI::IsFinished() {
    return S().finished;
}

void MiniGameDescriptionOverlayUI::OnInitialize() {
    S().instance = this;
    Disable();
    // These two subscriptions are not dropped in OnBeforeClose, so the graphics follow the
    // micro-games even while the overlay is closed.
    contracts::MicroGameStarted().Subscribe([this](MicroGameManager*) { SetGraphicsShown(false); }, this);
    contracts::MicroGameFinished().Subscribe([this](bool) { SetGraphicsShown(true); }, this);
    if (!GameConfig::IsDescriptionsActive()) return;
    if (UIManager* manager = GetComponentInParent<UIManager>()) manager->OpenOverlay(OverlayType);
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
    _miniGameStarted =
        contracts::MiniGameStarted().Subscribe([this](MiniGameTypes) { OnMiniGameStarted(); }, this);
    // Renewed at every open, so a description that played to its end after a pause is still
    // known as finished at the next resume.
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Subscribe(
            this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    contracts::MiniGameStarted().Unsubscribe(_miniGameStarted);
    _miniGameStarted = {};
    if (animEventTriggerDetector)
        animEventTriggerDetector->AnimEventOccured.Unsubscribe(
            this, &MiniGameDescriptionOverlayUI::OnAnimEventOccured);
}

void MiniGameDescriptionOverlayUI::OnMiniGameStarted() {
    ShowDescription(contracts::CurrentSessionDescription());
}

void MiniGameDescriptionOverlayUI::SetGraphicsShown(bool shown) {
    for (const auto& graphic : graphicsToHideDuringMicroGames)
        if (graphic) graphic->set_enabled(shown);
}

void MiniGameDescriptionOverlayUI::OnAnimEventOccured(const std::string& key) {
    if (key == "Closed") S().finished = true;
}

void MiniGameDescriptionOverlayUI::Play(const std::string& description) {
    // The text goes in first, so the animation does not start on the previous description.
    if (descriptionText) descriptionText->SetText(description);
    if (animator) animator->SetTrigger("Show");
}

}  // namespace game
