#pragma once
// Finds every screen under its object, registers each by its type value, and opens and closes them
// by type, so callers never hold screen references but through its typed getters. It records the
// active panel, the active popup and the open overlays before it asks a screen to open, so a screen
// whose opening was held back (an unfinished patient dialogue) still counts as active until it is
// closed through here. The records are static: they outlive a manager and start empty with the
// runtime.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/ui/base_ui.h"
#include "core/ui/floating_3d_item_overlay_ui.h"
#include "core/ui/ui_enums.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Asks `UIManager::ShowTransition` for one of the default transitions, drawn at random.
inline constexpr auto kRandomTransition = static_cast<TransitionParticleTypes>(-1);

class UIManager : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    // Authored.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> PanelsParent;
    engine::Ref<engine::GameObject> PopupParent;
    engine::Ref<engine::GameObject> OverlaysParent;
    engine::Ref<engine::GameObject> TransitionParent;
    engine::Ref<engine::GameObject> Floating3DItemOverlayUIsHandlerParent;
    engine::Ref<Floating3DItemOverlayUIsHandler> floating3DItemOverlayUIsHandler;
    PanelTypes startPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> defaultTransitions;

    // Registers and initialises every screen below, opens the start panel and initialises the
    // floating-overlay handler.
    void Initialize();

    void ChangePanel(PanelTypes panelType, Callback onComplete = {});
    void OpenPanel(PanelTypes panelType, Callback onComplete = {});
    void ClosePanel(PanelTypes panelType, Callback onComplete = {});

    // The type stays recorded as active even when the popup's opening was held back.
    void ChangeToPopup(PopupTypes popupType, const std::any& parameters = {}, Callback onComplete = {});
    // Without an active popup `onComplete` runs at once; with one it runs when the popup closes,
    // which it does not when the popup never opened.
    void CloseCurrentPopup(Callback onComplete = {});
    void ClosePopup(PopupTypes popupType, Callback onComplete = {});

    void OpenOverlay(OverlayTypes overlayType, Callback onComplete = {});
    void CloseOverlay(OverlayTypes overlayType, Callback onComplete = {});
    static bool IsOverlayOpen(OverlayTypes overlayType);

    // `kRandomTransition` (any negative value) picks one of the default transitions.
    void ShowTransition(TransitionParticleTypes transitionType);

    // The registered screen as T; null when it is not a T (or, logged, when none is registered).
    template <class T>
    T* GetPanelUI(PanelTypes panelType) const {
        return dynamic_cast<T*>(Find(_panels, panelType, "panel"));
    }
    template <class T>
    T* GetOverlayUI(OverlayTypes overlayType) const {
        return dynamic_cast<T*>(Find(_overlays, overlayType, "overlay"));
    }

    // Moves a 2D micro-game's object under the overlays and stretches it (and the main object of
    // its ISaltScripts) over its new parent.
    void Set2DMicroGameUnderOverlay(engine::Component& microGame);
    static void Set2DMicroGameUnderOverlay(engine::Component& microGame, engine::Transform* overlayParent);
    // Anchors over the whole parent, no offsets, centred pivot, scale 1; then lays out at once.
    static void StretchtRectTransform(engine::RectTransform& rect);

    engine::Canvas* Canvas() const { return canvas.get(); }
    const std::map<TransitionParticleTypes, engine::Ref<TransitionUI>>& Transitions() const {
        return _transitions;
    }
    static std::optional<PanelTypes> ActivePanelType();
    static std::optional<PopupTypes> ActivePopupType();
    static std::vector<OverlayTypes> ActiveOverlayTypes();

  private:
    template <class K, class S>
    using Table = std::map<K, engine::Ref<S>>;

    template <class K, class S>
    static S* Find(const Table<K, S>& table, K type, const char* family);
    // Adds every screen of the family below this object, in hierarchy order; returns them in that
    // order. A second screen of a type already taken is logged and left out.
    template <class K, class S>
    std::vector<S*> Register(Table<K, S>& table, K S::*typeField, const char* family);

    Table<PanelTypes, PanelUI> _panels;
    Table<PopupTypes, PopupUI> _popups;
    Table<OverlayTypes, OverlayUI> _overlays;
    Table<TransitionParticleTypes, TransitionUI> _transitions;
};

}  // namespace game
