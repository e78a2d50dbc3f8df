/*
 * Finds the screens below the manager, files them in one table per family by their type, and opens
 * and closes them by that type. Initialize fills the tables, initialises the screens and opens the
 * start panel; the other calls look a screen up with Find, which logs an unknown type and yields
 * null. The state behind S() records the active panel, the active popup and the open overlays,
 * while transitions are opened without a record. The records are updated before a screen opens, so
 * code run by the open already sees the new state.
 */
#include "core/ui/ui_manager.h"

#include <algorithm>

#include "core/utils/extensions.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/reflect/enum_names.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"

namespace game {

namespace {
// One panel and one popup can be recorded at a time, and an empty optional means none. Overlays
// stack up in the order they were opened.
struct UIManagerStatics {
    std::optional<PanelTypes> activePanel;
    std::optional<PopupTypes> activePopup;
    std::vector<OverlayTypes> activeOverlays;
};

UIManagerStatics& S() {
    return engine::StaticState<UIManagerStatics>();
}

void Call(const UIManager::Callback& callback) {
    if (callback) callback();
}
}  // namespace

template <class K, class S>
S* UIManager::Find(const Table<K, S>& table, K type, const char* family) {
    auto it = table.find(type);
    if (it == table.end()) {
        engine::Debug::LogError(std::string("UIManager: no ") + family + " is registered for the type " +
                                engine::EnumName(type));
        return nullptr;
    }
    return it->second.get();
}

template <class K, class S>
std::vector<S*> UIManager::Register(Table<K, S>& table, K S::*typeField, const char* family) {
    std::vector<S*> added;
    // Inactive children are included, since screens may be switched off until they are opened.
    for (S* screen : GetComponentsInChildren<S>(true)) {
        const K type = screen->*typeField;
        auto [it, inserted] = table.emplace(type, screen);
        // The first screen found keeps the type. A second popup of type CalendarEnd, say, is
        // logged and left out of the result, so Initialize does not initialise it.
        if (!inserted) {
            engine::Debug::LogError(std::string("UIManager: '") + screen->gameObject()->name() +
                                    "' is a second " + family + " of the type " + engine::EnumName(type) +
                                    "; '" + it->second->gameObject()->name() + "' keeps it");
            continue;
        }
        added.push_back(screen);
    }
    return added;
}

void UIManager::Initialize() {
    // The four tables are filled before any screen is initialised, because a screen may call back
    // into the manager while it initialises: the description overlay opens itself through
    // OpenOverlay, which needs the overlay table.
    const auto panels = Register(_panels, &PanelUI::PanelType, "panel");
    const auto popups = Register(_popups, &PopupUI::PopupType, "popup");
    const auto overlays = Register(_overlays, &OverlayUI::OverlayType, "overlay");
    const auto transitions = Register(_transitions, &TransitionUI::TransitionType, "transition");
    for (PanelUI* screen : panels) screen->Initialize();
    for (PopupUI* screen : popups) screen->Initialize();
    for (OverlayUI* screen : overlays) screen->Initialize();
    for (TransitionUI* screen : transitions) screen->Initialize();
    ChangePanel(startPanel);
    if (floating3DItemOverlayUIsHandler) {
        floating3DItemOverlayUIsHandler->Initialize();
    } else {
        engine::Debug::LogWarning(
            "UIManager: no floating-overlay handler is set; floating overlays have no borders");
    }
}

// ---- panels ----

void UIManager::ChangePanel(PanelTypes panelType, Callback onComplete) {
    PanelUI* next = Find(_panels, panelType, "panel");
    // An unknown type returns before anything is closed, so the current panel stays open and
    // onComplete is not called.
    if (!next) return;
    if (const auto active = S().activePanel)
        if (PanelUI* current = Find(_panels, *active, "panel")) current->Close();
    S().activePanel = panelType;
    next->Open();
    Call(onComplete);
}

// Opens a panel beside the active one. activePanel is left alone here and in ClosePanel, so the
// next ChangePanel closes the panel recorded there, not this one.
void UIManager::OpenPanel(PanelTypes panelType, Callback onComplete) {
    PanelUI* panel = Find(_panels, panelType, "panel");
    if (!panel) return;
    if (!panel->gameObject()->activeSelf()) panel->Open();
    Call(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, Callback onComplete) {
    PanelUI* panel = Find(_panels, panelType, "panel");
    if (!panel) return;
    if (panel->gameObject()->activeSelf()) panel->Close();
    Call(onComplete);
}

// ---- popups ----

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, Callback onComplete) {
    PopupUI* next = Find(_popups, popupType, "popup");
    if (!next) return;
    // Naming the popup that is already active closes it and opens it again with the new
    // parameters.
    if (const auto active = S().activePopup)
        if (PopupUI* current = Find(_popups, *active, "popup")) current->Close();
    S().activePopup = popupType;
    next->Open(false, parameters);
    Call(onComplete);
}

void UIManager::CloseCurrentPopup(Callback onComplete) {
    const auto active = S().activePopup;
    if (!active) {
        Call(onComplete);
        return;
    }
    // The record is cleared before the close, so a callback that shows another popup does not have
    // its new record wiped. `active` is a copy and still holds the type for the lookup.
    S().activePopup.reset();
    if (PopupUI* current = Find(_popups, *active, "popup")) current->Close(std::move(onComplete));
}

void UIManager::ClosePopup(PopupTypes popupType, Callback onComplete) {
    const auto active = S().activePopup;
    // With no popup recorded this returns without calling onComplete, whereas CloseCurrentPopup
    // calls it in that case.
    if (!active) return;
    if (*active == popupType) {
        CloseCurrentPopup(std::move(onComplete));
        return;
    }
    // Another popup is the active one: it stays open, its record is unchanged and onComplete is
    // not called.
    engine::Debug::LogError("THERE IS A POPUP PROBLEM HERE, PLEASE LET ORVAN PELTZ KNOW!!!");
}

// ---- overlays ----

void UIManager::OpenOverlay(OverlayTypes overlayType, Callback onComplete) {
    OverlayUI* overlay = Find(_overlays, overlayType, "overlay");
    // The check keeps each type in the list at most once and makes a repeated open harmless.
    // onComplete runs either way, even for an unknown type.
    if (overlay && !IsOverlayOpen(overlayType)) {
        S().activeOverlays.push_back(overlayType);
        overlay->Open();
    }
    Call(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, Callback onComplete) {
    OverlayUI* overlay = Find(_overlays, overlayType, "overlay");
    if (overlay && IsOverlayOpen(overlayType)) {
        // Removed before the close, so code run by Close already sees the overlay as not open and
        // may open it again.
        std::erase(S().activeOverlays, overlayType);
        overlay->Close();
    }
    Call(onComplete);
}

bool UIManager::IsOverlayOpen(OverlayTypes overlayType) {
    const auto& open = S().activeOverlays;
    return std::find(open.begin(), open.end(), overlayType) != open.end();
}

// ---- transitions ----

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
    // The named types start at 0, so a negative value such as -1 stands for "any" and is replaced
    // by a random pick from defaultTransitions.
    if (static_cast<int>(transitionType) < 0) transitionType = Extensions::PickRandom(defaultTransitions);
    if (TransitionUI* transition = Find(_transitions, transitionType, "transition")) transition->Open();
}

// ---- layout ----

void UIManager::Set2DMicroGameUnderOverlay(engine::Component& microGame) {
    if (!OverlaysParent) {
        engine::Debug::LogError("UIManager: no overlays parent is set; the micro-game stays where it is");
        return;
    }
    // The object is moved and stretched first, then its main object inside it, and the layer is
    // rebuilt last, once both have their final anchors.
    Set2DMicroGameUnderOverlay(microGame, OverlaysParent->transform());
    if (auto* salt = microGame.GetComponent<ISaltScripts>())
        if (engine::GameObject* main = salt->MainGameObject())
            StretchtRectTransform(*engine::RequireRectTransform(*main));
    // The parent may carry a plain Transform, in which case the cast gives null and the rebuild is
    // skipped.
    if (auto* layer = dynamic_cast<engine::RectTransform*>(OverlaysParent->transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layer);
}

void UIManager::Set2DMicroGameUnderOverlay(engine::Component& microGame, engine::Transform* overlayParent) {
    engine::GameObject& object = *microGame.gameObject();
    // Moved before stretching, because anchors are relative to the parent.
    object.transform()->SetParent(overlayParent);
    StretchtRectTransform(*engine::RequireRectTransform(object));
}

// Makes the rectangle fill its parent: anchors at opposite corners with zero offsets give a 1080
// by 1920 rectangle in a parent of that size. The scale is reset too, as another scale would make
// it miss the parent's edges, and the forced updates apply the layout at once.
void UIManager::StretchtRectTransform(engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetLocalScale(glm::vec3(1));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(&rect);
    engine::Canvas::ForceUpdateCanvases();
}

// ---- records ----

std::optional<PanelTypes> UIManager::ActivePanelType() {
    return S().activePanel;
}
std::optional<PopupTypes> UIManager::ActivePopupType() {
    return S().activePopup;
}
// Returns a copy, so a caller can close overlays while walking through it.
std::vector<OverlayTypes> UIManager::ActiveOverlayTypes() {
    return S().activeOverlays;
}

}  // namespace game
