#pragma once
// The overlay that draws the tutorial hand and moves it between two projected world points, once or
// in a loop. The hand turns invisible, without stopping, while a micro-game is open.
#include <any>
#include <functional>
#include <vector>

#include "core/tween/tween_wrapper.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "screens/tutorial/tutorial_manager.h"

namespace game {

class TutorialHandOverlayUI : public OverlayUI, public ISaltScripts {
  public:
    static constexpr float kDragLoopDelay = 1;

    TutorialHandOverlayUI();

    // Authored.
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::RectTransform> _handTransform;
    engine::Ref<engine::Animator> _handAnimator;
    std::vector<engine::Ref<engine::Graphic>> _handGraphics;

    void DoHandMovement(const TutorialManager::HandMovementData& data);
    void HideHand();

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    // A movement's own start and completion actions (the drag wraps the basic movement in them).
    struct Movement {
        float time = 1;
        std::function<void(glm::vec2 from)> onStart;
        std::function<void()> onComplete;
    };

    engine::TweenDescriptor MoveHand(glm::vec2 from, glm::vec2 to, float time);
    void StartLoopTween(glm::vec2 from, glm::vec2 to, Movement movement, float delay, bool pingPong);
    void SetHandPosition(glm::vec2 position);
    void SetHandVisible(bool visible);
    void SetGraphicsEnabled(bool enabled);
    glm::vec2 ToOverlayPoint(const engine::Camera& camera, glm::vec3 world) const;

    TweenWrapper _tweenWrapper;
};

}  // namespace game
