/*
 * Animates the popup's body between zero and its authored scale and reports opening and closing to
 * analytics. The open flag changes when a tween completes, not when it starts, and the two hooks
 * use it to decide whether there is anything to do.
 */
#include "core/connection/no_connection_popup_ui.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {
constexpr float kScaleDuration = 0.2f;
}

NoConnectionPopupUI::NoConnectionPopupUI() {
    PopupType = PopupTypes::NoConnectionPopup;
}

void NoConnectionPopupUI::OnInitialize() {
    engine::GameObject* body = _popupParent.get();
    if (!body) {
        engine::Debug::LogError("NoConnectionPopupUI: no popup body is authored; the popup shows nothing");
        return;
    }
    body->SetActive(true);
    // Read before the body is shrunk: the opening tween scales back to this value, and reading it
    // afterwards would make zero the target.
    _initScale = body->transform()->localScale();
    body->transform()->SetLocalScale(glm::vec3(0));
    _isOpen = false;
}

void NoConnectionPopupUI::OnBeforeOpen(const std::any&) {
    engine::GameObject* body = _popupParent.get();
    // An already open body is left alone, so a repeated open sends no second event.
    if (_isOpen || !body) return;
    TL_AnalyticsUtility::SendEvent("NoConnectionPopUp_Open", true);
    // Until this completes the popup does not count as open, and a close in the meantime returns
    // early.
    engine::Tween::Scale(body, _initScale, kScaleDuration)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this] { _isOpen = true; });
}

void NoConnectionPopupUI::OnBeforeClose() {
    engine::GameObject* body = _popupParent.get();
    // A body still scaling in neither animates out nor reports: it never counted as shown.
    if (!_isOpen || !body) return;
    TL_AnalyticsUtility::SendEvent("NoConnectionPopUp_Close", true);
    engine::Tween::Scale(body, glm::vec3(0), kScaleDuration)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete([this] { _isOpen = false; });
}

}  // namespace game
