#pragma once
// The popup that covers the game while the device is offline at a level start. Its body scales in
// and out; it reports each real showing and hiding to analytics. The only screen opened with force,
// so it also shows over an unfinished patient dialogue.
#include <any>
#include <glm/glm.hpp>

#include "core/ui/base_ui.h"
#include "engine/core/gameobject.h"

namespace game {

class NoConnectionPopupUI : public PopupUI {
  public:
    NoConnectionPopupUI();

    // Authored: the visible body, which is scaled.
    engine::Ref<engine::GameObject> _popupParent;

    // The body has finished scaling in (and not yet started scaling out).
    bool IsBodyOpen() const { return _isOpen; }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    bool _isOpen = false;
    glm::vec3 _initScale{1};
};

}  // namespace game
