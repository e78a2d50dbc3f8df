#pragma once
// The snapshot transition: a camera that copies another camera's view into a screen-sized texture,
// which a background image of the transition layer shows while the scene behind it changes.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace game {

class SnapshotTransition {
  public:
    static constexpr float kSnapshotDuration = 0.5f;

    SnapshotTransition() = default;
    SnapshotTransition(engine::Camera* snapshotCamera, engine::RawImage* backgroundImage);

    // Creates the screen-sized texture (point filtered, 16-bit depth) and hands it to the image and
    // the camera. The screen's size is read now: a later resize keeps this texture.
    void CreateTexture();

    // Copies the target's view settings (leaving the UI layer out), renders once at once and, unless
    // instant, keeps rendering for half a second of game time so the picture freezes on the target's
    // view at that moment; then disables the camera and calls `onComplete`. A missing camera is
    // logged and the completion still comes, so the flow that waits on it goes on.
    void Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);

    engine::Camera* SnapshotCamera() const { return _snapshotCamera.get(); }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

  private:
    void CopyView(const engine::Camera& target, engine::Camera& snapshot) const;

    engine::Ref<engine::Camera> _snapshotCamera;
    engine::Ref<engine::RawImage> _backgroundImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace game
