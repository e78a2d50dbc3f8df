/*
 * Renders another camera's view into a texture that a background image shows. CreateTexture comes
 * first, as it links the image and the snapshot camera through the shared texture; Snapshot then
 * copies the view, renders it and ends by disabling the camera.
 */
#include "core/render/snapshot_transition.h"

#include "engine/core/gameobject.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace game {

SnapshotTransition::SnapshotTransition(engine::Camera* snapshotCamera, engine::RawImage* backgroundImage)
    : _snapshotCamera(snapshotCamera), _backgroundImage(backgroundImage) {}

void SnapshotTransition::CreateTexture() {
    _renderTexture = std::make_shared<engine::RenderTexture>(
        engine::Screen::width(), engine::Screen::height(), 16, engine::RenderTextureFormat::ARGB32);
    _renderTexture->filterMode = engine::FilterMode::Point;
    _renderTexture->Create();
    if (engine::RawImage* image = _backgroundImage.get()) image->texture = _renderTexture;
    if (engine::Camera* camera = _snapshotCamera.get()) camera->targetTexture = _renderTexture;
}

// The position is copied once, so the snapshot camera does not follow a target that moves
// afterwards.
void SnapshotTransition::CopyView(const engine::Camera& target, engine::Camera& snapshot) const {
    snapshot.transform()->SetPosition(target.transform()->position());
    snapshot.transform()->SetRotation(target.transform()->rotation());
    snapshot.clearFlags = target.clearFlags;
    snapshot.backgroundColor = target.backgroundColor;
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    // Clears the UI layer's bit: for layer 5, mask 255 becomes 223. A negative index means there
    // is no such layer, and shifting by it would be undefined.
    snapshot.cullingMask = uiLayer < 0 ? target.cullingMask : target.cullingMask & ~(1 << uiLayer);
    snapshot.nearClipPlane = target.nearClipPlane;
    snapshot.farClipPlane = target.farClipPlane;
    snapshot.orthographic = target.orthographic;
    snapshot.orthographicSize = target.orthographicSize;
    snapshot.fieldOfView = target.fieldOfView;
}

void SnapshotTransition::Snapshot(engine::Camera* targetCamera, bool isInstant,
                                  std::function<void()> onComplete) {
    engine::Camera* camera = _snapshotCamera.get();
    if (!camera)
        engine::Debug::LogError("Snapshot: there is no snapshot camera; the transition shows nothing");
    if (!targetCamera)
        engine::Debug::LogError("Snapshot: no camera to copy; the picture keeps its last view");
    if (camera && targetCamera) CopyView(*targetCamera, *camera);
    if (camera) {
        camera->set_enabled(true);
        camera->Render();
    }
    // The delayed call may outlive the camera, so it holds a Ref and looks the camera up again; it
    // does not use this object either.
    engine::Ref<engine::Camera> held(camera);
    auto finish = [held, onComplete = std::move(onComplete)] {
        if (engine::Camera* c = held.get()) c->set_enabled(false);
        if (onComplete) onComplete();
    };
    // When instant, onComplete runs before Snapshot returns.
    if (isInstant) {
        finish();
        return;
    }
    engine::Tween::DelayedCall(kSnapshotDuration, std::move(finish));
}

}  // namespace game
