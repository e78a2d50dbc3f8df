#pragma once
// The root of a UI tree: how it maps to the screen (over it, in front of a camera, or placed in the
// world), its scale factor and its sorting among other canvases. A screen-space root canvas drives
// its own RectTransform: it covers the screen (or its camera's view) with a size of
// pixels / scale factor.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
  public:
    // Sorting among canvases: higher draws on top and receives pointer events first. A nested canvas
    // uses its parent's order unless it overrides sorting.
    int sortingOrder = 0;
    bool overrideSorting = false;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // For camera mode, the camera that shows the canvas; for world space, the camera that turns
    // screen points into rays (the main camera when unset).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    // The root canvas's factor (set by its CanvasScaler when it has one); values <= 0 are logged and
    // ignored.
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    int sortingOrderInEffect() const;
    // Screen-space canvases without a camera (overlay) draw above every camera.
    bool drawsOverScreen() const;
    // The camera through which screen points reach this canvas; null when its world is the screen.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // The nearest active and enabled canvas at or above the object, or null.
    static Canvas* Of(const GameObject& object);
    // Places every root canvas for the current screen and runs pending layout rebuilds now.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts a screen-space root canvas over the screen or in front of its camera (each frame, and
    // whenever its settings change).
    void UpdatePlacement();

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
};

}  // namespace engine
