#pragma once
// A screen brought by a module of its own: a popup with a type value that no enum of the UI
// framework declares, which its module adds under the name "NotePopup".
#include <string>

#include "core/ui/base_ui.h"

namespace game::testing {

inline constexpr auto kNotePopup = static_cast<PopupTypes>(100);

class NotePopupUI : public PopupUI {
  public:
    // Authored.
    std::string greeting;
    // What the last opening was given, after the greeting.
    std::string shown;

  protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override { shown.clear(); }
};

}  // namespace game::testing
