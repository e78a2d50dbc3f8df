#pragma once
// The key bubble: a 2D micro-game that stays open during play on the levels of the key games. It
// shows a floating bubble with a key and the row of key slots; popping the bubble flies its key into
// the next free slot and gives the player one key, and the third key opens the chest room over the
// paused mini-game. A bubble left alone pops by itself when the level ends, so its key still comes.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/flow/micro_game_manager.h"
#include "core/tween/tween_wrapper.h"
#include "engine/core/event.h"
#include "microgames/keysystem/key_system_overlays.h"

namespace game {

class ChestroomKeySystemMicroGame : public MicroGameTemplate {
  public:
    using Callback = std::function<void()>;
    static constexpr int kKeysForChestroom = 3;

    // The chest room is about to open. Its keys stay held until it opens a chest with each.
    static engine::Event<>& RewardedGameOpening();
    // A key has arrived: the player data adds it and marks this level's key as collected.
    static engine::Event<>& BubblePopped();

    // ---- authored ----
    engine::Ref<Floating3DRewardedKeyBubbleOverlayUI> _keyBubbleOverlayUI;
    engine::Ref<KeySlotsRect3DOverlayUI> _keySlots;

    bool IsThisLevelCollected() const { return _thisLevelCollected; }

    void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* element, Callback onFinished);
    void OnMiniGameInGameKeyCollected(glm::vec3 screenPosition, glm::quat rotation);
    void OnKeyCountUpdated();
    void OpenChestroom();
    void CheckKeysAndDo(Callback onChecked);
    void ForceMicroGameClosing(bool rewardedWatched) override;

  protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void HandleMicroGameClosingInternal(bool rewardedWatched) override;

  private:
    void StartPhysicsSync();
    // A key goes into the next free slot; with every slot full it is not given (logged).
    bool HasFreeSlot() const;

    TweenWrapper _transformSyncWrapper;
    TweenWrapper _chestroomDelay;  // the room for keys held at the opening, once the activation is over
    bool _thisLevelCollected = false;
    bool _chestroomRequested = false;
};

void RegisterKeySystemTypes();

}  // namespace game
