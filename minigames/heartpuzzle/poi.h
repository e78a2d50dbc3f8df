#pragma once
// The heart puzzle's level: hidden points of interest (box colliders on the layer of hidden points), the
// magnifying glass that collects a point by resting over it, the master that counts the collected
// points, and the level root whose end the manager listens to.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "minigames/framework/master_controller.h"

namespace engine {
class Collider;
}

namespace game::heartpuzzle {

// The layer of the hidden points (and of the laser-stopping surfaces of the in-eye game).
inline constexpr int kHiddenPointLayer = 19;

class PointOfInterest : public engine::Behaviour {
  public:
    static constexpr float kShrinkTime = 0.3f;

    // Authored.
    engine::Ref<engine::GameObject> tick;     // shown once collected
    engine::Ref<engine::Transform> smallOne;  // the point's small marker
    int poiID = 0;                            // given by the master at initialisation

    bool IsCollected() const { return _isCollected; }
    void Collect();
    void StartCollection() {}
    void CollectionCanceled() {}

  private:
    bool _isCollected = false;
};

class MagnifierBehaviour : public engine::Behaviour {
  public:
    static constexpr float kAnimatorOnTime = 0.4f;

    // Authored.
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Animator> _animator;
    float requestedTimeForCollection = 1;

    engine::Event<> OnPOISpoted;
    engine::Event<> OnPOISpotExited;
    engine::Event<PointOfInterest*> CollectionOccured;

    void Initialize();
    void Dispose() { _trigger = false; }

    float timer() const { return _timer; }
    bool IsCollecting() const { return _collecting; }
    // The glass's fill: 1 empty, 0 full.
    float Fill() const;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

  private:
    void SetFill(float fill);
    float Sharpness() const;
    void Collected(PointOfInterest& point);

    engine::Material* fillMaterial = nullptr;
    float _timer = 0;
    bool _collecting = false;
    engine::Ref<PointOfInterest> _poiInAction;
    int lastID = -99;
    bool _trigger = true;
};

class POIMaster : public engine::Behaviour {
  public:
    // Authored.
    std::vector<engine::Ref<PointOfInterest>> _pois;
    engine::Ref<MagnifierBehaviour> collector;

    engine::Event<> OnGameFinish;

    void Initialize() { InitPois(); }
    void InitPois();
    int poiCount() const { return _poiCount; }
    int collectedPOICount() const { return _collectedPOICount; }

  private:
    void PoiCollected(PointOfInterest* point);

    int _poiCount = 0;
    int _collectedPOICount = 0;
};

class MasterController : public MasterControllerBase {
  public:
    // Authored.
    engine::Ref<POIMaster> _poiMaster;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;

    // Hooks its own finish to the master's, then runs the authored start.
    void StartGame() override;
};

}  // namespace game::heartpuzzle
