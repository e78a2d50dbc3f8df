#include "core/ui/feedback_ui.h"

#include "core/ui/ui_manager.h"
#include "engine/core/log.h"

namespace game {

void FeedbackUI::OnInitialize() {
    // The toast stays open over whatever the player is doing, its text across the middle of the
    // screen: it only informs, so a touch there must reach the game or screen beneath it.
    if (text) text->raycastTarget = false;
    Disable();
}

void FeedbackUI::ShowFeedBackText(const std::string& message) {
    if (IsOpen()) {
        Show(message);
        return;
    }
    UIManager* manager = GetComponentInParent<UIManager>();
    if (!manager) {
        engine::Debug::LogError("FeedbackUI: not under a UIManager; the message \"" + message +
                                "\" is not shown");
        return;
    }
    manager->OpenOverlay(OverlayType, [this, message] { Show(message); });
}

void FeedbackUI::Show(const std::string& message) {
    if (text) text->SetText(message);
    if (animator) animator->SetTrigger("Show");
}

}  // namespace game
