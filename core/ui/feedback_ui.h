#pragma once
// The toast overlay: any screen shows a short message with one call. The overlay opens at its first
// use and stays open; each message is one "Show" animation of it.
#include <string>

#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"

namespace game {

class FeedbackUI : public OverlayUI, public ISaltScripts {
  public:
    // Authored.
    engine::Ref<engine::GameObject> mainGameObject;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Animator> animator;

    void ShowFeedBackText(const std::string& message);

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return mainGameObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

  protected:
    // Starts hidden; its text takes no touch.
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

  private:
    void Show(const std::string& message);
};

}  // namespace game
