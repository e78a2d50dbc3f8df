#pragma once
// Every screen of the game is a `BaseUI`: initialised once, then opened and closed any number of
// times through `UIManager`, with hooks before and after each step. The four families add the type
// value a screen is registered under. `ISaltScripts` lets a screen show and hide its visible part
// as a whole instead of its own object.
#include <any>
#include <functional>

#include "core/ui/ui_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/gameobject.h"

namespace game {

class ISaltScripts {
  public:
    virtual ~ISaltScripts() = default;
    virtual engine::GameObject* ParentGameObject() const = 0;  // the object above the script's own
    virtual engine::GameObject* MainGameObject() const = 0;    // the child holding the visible part
    virtual void Enable() = 0;
    virtual void Disable() = 0;

  protected:
    // The body every implementation shares: the main object first, then the parent.
    void SetMainAndParentActive(bool active) const;
    // The object above the component's own; null at a root.
    static engine::GameObject* ParentObjectOf(const engine::Component& component);
};

class BaseUI : public engine::Behaviour {
  public:
    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }

    engine::Event<> Opened;
    engine::Event<> Closed;

    // Only the first call runs `OnInitialize`.
    void Initialize();
    // Ignored when already open, and, unless forced, while a patient dialogue is unfinished: then no
    // hook runs and `Opened` is not raised.
    void Open(bool forceOpen = false, const std::any& parameters = {});
    // Ignored when not open: no hook, no `Closed`, no `onComplete`. Synchronous: `onComplete` runs
    // before any closing animation a hook started has ended.
    void Close(std::function<void()> onComplete = {});
    // Raises `Closed` without closing.
    void FireClosedEvent();

  protected:
    virtual void OnInitialize() {}
    virtual void OnBeforeOpen(const std::any& parameters) = 0;
    virtual void OnAfterOpen(const std::any& parameters) = 0;
    virtual void OnBeforeClose() = 0;
    virtual void OnAfterClose() = 0;

  private:
    void ShowVisiblePart(bool shown);

    bool _isOpen = false;
    bool _isInitialized = false;
};

class PanelUI : public BaseUI {
  public:
    PanelTypes PanelType = PanelTypes::GamePanel;
};

class PopupUI : public BaseUI {
  public:
    PopupTypes PopupType = PopupTypes::LevelCompletePopup;
};

class OverlayUI : public BaseUI {
  public:
    OverlayTypes OverlayType = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;

    // Raised by `UpdateOverlays` after a change of render scale, so overlays placed by screen
    // borders place themselves again.
    static engine::Event<>& Updated();
    static void UpdateOverlays();
};

// Only its subclasses are shown; the bare class fails on every hook.
class TransitionUI : public BaseUI {
  public:
    TransitionParticleTypes TransitionType = TransitionParticleTypes::PrimarySetParticles;

  protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;
};

}  // namespace game
