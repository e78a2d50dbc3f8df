#pragma once
// Shows and hides the tutorial hand, only on levels whose game letter is in the tutorial-hand list,
// and remembers the last movement so that a resumed mini-game can show it again. One of the boot
// object's managers; its operations are static.
#include <glm/glm.hpp>
#include <optional>

#include "core/ui/base_ui.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace game {

class TutorialHandOverlayUI;

enum class HandActionTypes { Free = 0, Drag = 1, Click = 2 };
enum class LoopTypes { None = 0, Normal = 1, PingPong = 2 };

class TutorialManager : public engine::Behaviour, public ISaltScripts {
  public:
    // One movement of the hand between two world points seen by a camera.
    struct HandMovementData {
        engine::Ref<engine::Camera> RenderingCam;
        HandActionTypes HandActionType = HandActionTypes::Free;
        glm::vec3 StartWorldPos{0};
        glm::vec3 EndWorldPos{0};
        LoopTypes LoopType = LoopTypes::None;
        float Time = 1;
    };

    // Authored.
    engine::Ref<engine::GameObject> _mainObject;

    // Opens the hand overlay (the hand itself hidden) and follows level starts.
    void Initialize();
    // Initialises when the boot object starts its managers.
    void Awake() override;
    void OnDestroy() override;

    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    // Shows the last movement again, unless it was hidden since or its camera is gone.
    static void RestartTutorialHand();

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

  private:
    void OnLevelSessionStarted();
    static TutorialHandOverlayUI* Overlay();
};

}  // namespace game
