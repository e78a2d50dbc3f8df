#pragma once
// The pieces of an ear-hear maze: sound-wave collectibles, doors and the floor buttons that open and
// close them, and the exit door with its trigger. The engine's animators move nothing, so a door also
// switches its blocking collider with its state (open: passable).
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace game::earhear {

class Collectible;

class CollectibleTrigger : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<Collectible> _collectible;

    void Collect();
};

class Collectible : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<CollectibleTrigger> _collectibleTrigger;
    engine::Ref<engine::GameObject> _waveParticle;
    engine::Ref<engine::Animator> _collectibleAnimator;  // optional
    std::string _collectibleId;

    const std::string& CollectibleId() const { return _collectibleId; }
    bool IsCollected() const { return _collected; }
    void OnCollect();

  private:
    bool _collected = false;
};

class Door : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _doorAnimator;
    engine::Ref<engine::Collider> _blocker;  // solid while the door is closed
    bool _isOpen = false;

    void Start() override;
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }

  private:
    void Block();
};

class DoorButton : public engine::Behaviour {
  public:
    // Authored.
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<Door>> _doorsWillOpen;
    std::vector<engine::Ref<Door>> _doorsWillClose;
    float _clickWaitDuration = 1;

    // Opens its doors, then closes its others; ignored while the last click's wait runs.
    void Click();
    bool IsWaiting() const { return _clickWaiting; }

  private:
    bool _clickWaiting = false;
};

class ExitDoor : public engine::Behaviour {
  public:
    static constexpr float kTriggerDelay = 0.3f;

    // Authored.
    engine::Ref<engine::Animator> _doorAnimator;
    engine::Ref<engine::GameObject> _exitTrigger;  // off until the door opens
    engine::Ref<engine::Collider> _blocker;

    void Open();
    bool IsOpen() const { return _open; }

  private:
    bool _open = false;
};

// Markers.
class ExitTrigger : public engine::Behaviour {};
class SoundwaveSource : public engine::Behaviour {};

}  // namespace game::earhear
