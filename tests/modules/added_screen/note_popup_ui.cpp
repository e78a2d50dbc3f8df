/*
 * Joins the greeting and the opening's text; a parameter of another type, even a const char*,
 * leaves the greeting alone.
 */
#include "tests/modules/added_screen/note_popup_ui.h"

namespace game::testing {

void NotePopupUI::OnBeforeOpen(const std::any& parameters) {
    const auto* text = std::any_cast<std::string>(&parameters);
    shown = greeting + (text ? " " + *text : std::string());
}

}  // namespace game::testing
