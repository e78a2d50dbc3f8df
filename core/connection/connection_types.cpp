/*
 * Binds the popup's body and the checker's popup to the field names used in content. The strings
 * have to match the authored data, so renaming a member here does not require renaming its string.
 */
#include "core/connection/connection_types.h"

#include "core/connection/connection_checker_manager.h"
#include "engine/reflect/reflect.h"

namespace game {

void RegisterConnectionTypes() {
    engine::Reflect<NoConnectionPopupUI>("NoConnectionPopupUI")
        .Ref("_popupParent", &NoConnectionPopupUI::_popupParent);
    engine::Reflect<ConnectionCheckerManager>("ConnectionCheckerManager")
        .Ref("_noConnectionPopupUI", &ConnectionCheckerManager::_noConnectionPopupUI);
}

}  // namespace game
