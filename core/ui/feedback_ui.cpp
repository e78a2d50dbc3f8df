#include "core/ui/feedback_ui.h"

#include "core/ui/ui_manager.h"
#include "engine/core/log.h"

namespace game {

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
