/*
 * Names the popup's type value and reflects its class; PopupType comes in through the base, so
 * only greeting is declared.
 */
#include "engine/core/modules.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/reflect.h"
#include "tests/modules/added_screen/note_popup_ui.h"

ENGINE_MODULE_INSTALLER(tests_added_screen) {
    using game::testing::NotePopupUI;
    engine::AddEnumValue("NotePopup", game::testing::kNotePopup);
    engine::Reflect<NotePopupUI>("NotePopupUI")
        .Base<game::PopupUI>()
        .Field("greeting", &NotePopupUI::greeting);
}
