/*
 * Turns popped bubbles and keys collected inside the mini-game into held keys, and three held keys
 * into a chest room. Each key flies to the slot whose index is the current key count; BubblePopped
 * hands it to the player data, and the count update leads back to OnKeyCountUpdated, which opens
 * the room at three. Closing first pops an untouched bubble, unless the mini-game has keys of its
 * own, and the landing of that key then ends the micro-game.
 */
#include "microgames/keysystem/chestroom_key_system_micro_game.h"

#include "core/contracts/main_scene.h"
#include "core/data/game_data_manager.h"
#include "core/flow/micro_game_system_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/reflect/reflect.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

struct KeySystemEvents {
    engine::Event<> rewardedGameOpening;
    engine::Event<> bubblePopped;
};

KeySystemEvents& S() {
    return engine::StaticState<KeySystemEvents>();
}

// Each GameDataManager that connects is subscribed with itself as the owner. This is how an
// arrived key reaches the player data; the micro-game itself only raises the event.
void ConnectKeySystemHooks() {
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        ChestroomKeySystemMicroGame::BubblePopped().Subscribe(
            [] { GameDataManager::OnChestMetaKeyBubblePopped(); }, &m);
    });
}

}  // namespace

engine::Event<>& ChestroomKeySystemMicroGame::RewardedGameOpening() {
    return S().rewardedGameOpening;
}

engine::Event<>& ChestroomKeySystemMicroGame::BubblePopped() {
    return S().bubblePopped;
}

// Handlers are attached before the overlays open, so nothing raised during opening is missed.
// Without a main-scene UI only the re-parenting is skipped.
void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameActivated() {
    if (UIManager* ui = contracts::MainSceneUI()) {
        if (engine::GameObject* parent = ui->Floating3DItemOverlayUIsHandlerParent.get())
            UIManager::Set2DMicroGameUnderOverlay(*this, parent->transform());
    }
    MiniGameSystemManager::MiniGameInGameKeyCollected().Subscribe(
        this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated().Subscribe(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
    if (Floating3DRewardedKeyBubbleOverlayUI* bubble = _keyBubbleOverlayUI.get())
        bubble->BubblePopped.Subscribe(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
    for (BaseUI* overlay :
         {static_cast<BaseUI*>(_keyBubbleOverlayUI.get()), static_cast<BaseUI*>(_keySlots.get())}) {
        // One missing overlay is logged and the other still opens.
        if (!overlay) {
            engine::Debug::LogError("Key bubble " + gameObject()->name() +
                                    " lacks its bubble or its key slots");
            continue;
        }
        if (!overlay->IsInitialized()) overlay->Initialize();
        overlay->Open();
    }
}

void ChestroomKeySystemMicroGame::OnJustAfterMicroGameActivated() {
    // Three keys held from a level whose bubble popped by itself at its end: the chest room they earned
    // opens now, before a fourth key could be asked for. Not inside this call, though: the bubble opens
    // inside the mini-game's activation, and a room whose template is loaded already would open at
    // once and pause a game that the rest of that activation then shows and starts again.
    if (GameDataManager::KeyCount() < kKeysForChestroom) return;
    engine::GameObject* self = gameObject();
    // A delay of 0 takes the opening out of the activation call. Closing may begin before the
    // tween fires, hence the check inside it, and a stopped time scale does not hold it back.
    _chestroomDelay = TweenWrapper(engine::Tween::DelayedCall(self, 0,
                                                              [this] {
                                                                  if (!IsClosing()) OpenChestroom();
                                                              })
                                       .SetIgnoreTimeScale(),
                                   self);
}

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameDeActivated() {
    // A key still flying lands now, so it is given before this micro-game goes.
    if (KeySlotsRect3DOverlayUI* slots = _keySlots.get()) slots->CompleteFlights();
    // Mirrors the subscriptions made before activation; one left behind would call a micro-game
    // that is no longer open.
    MiniGameSystemManager::MiniGameInGameKeyCollected().Unsubscribe(
        this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated().Unsubscribe(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
    if (Floating3DRewardedKeyBubbleOverlayUI* bubble = _keyBubbleOverlayUI.get()) {
        bubble->BubblePopped.Unsubscribe(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
        bubble->Close();
    }
    if (KeySlotsRect3DOverlayUI* slots = _keySlots.get()) slots->Close();
}

// Slots fill from index 0, so the key count is also the next free index: with 3 slots, 2 held keys
// leave slot 2 and 3 leave none. Missing slots give false too, which is why callers may use
// _keySlots after this check.
bool ChestroomKeySystemMicroGame::HasFreeSlot() const {
    KeySlotsRect3DOverlayUI* slots = _keySlots.get();
    return slots && GameDataManager::KeyCount() < slots->SlotCount();
}

void ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement* element,
                                                            Callback onFinished) {
    // Marked at the pop, not at the landing, so that a level ending in mid-flight does not ask for
    // a second pop.
    _thisLevelCollected = true;
    // A tap brings no onFinished; the pop at closing brings the deactivation. That runs before the
    // key is announced, so nothing after it touches a member: BubblePopped is static.
    auto arrived = [onFinished = std::move(onFinished)]() mutable {
        if (onFinished) onFinished();
        BubblePopped().Raise();
    };
    if (!HasFreeSlot() || !_keySlots->PlaceKey(GameDataManager::KeyCount(),
                                               element ? element->KeyObject() : nullptr, arrived)) {
        engine::Debug::LogError("Key bubble " + gameObject()->name() +
                                ": every key slot is full; the popped key is not given");
        if (onFinished) onFinished();
    }
}

// Unlike a bubble's key, this one is announced at take-off: PlaceKey gets no completion callback
// and BubblePopped follows at once. With 2 held, the key is still on its way to slot 2 when the
// player data hears of it.
void ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected(glm::vec3 screenPosition, glm::quat rotation) {
    if (!HasFreeSlot() || !_keySlots->PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation)) {
        engine::Debug::LogError("Key bubble " + gameObject()->name() +
                                ": every key slot is full; the mini-game's key is not given");
        return;
    }
    BubblePopped().Raise();
}

void ChestroomKeySystemMicroGame::OnKeyCountUpdated() {
    // A key that lands while this micro-game closes does not open the chest room over a finishing level.
    if (IsClosing()) return;
    // Opens only when the count is exactly 3; keys already held at the opening are handled in
    // OnJustAfterMicroGameActivated.
    if (GameDataManager::KeyCount() == kKeysForChestroom) OpenChestroom();
}

void ChestroomKeySystemMicroGame::OpenChestroom() {
    // The flag is set only once a manager is found and is cleared if the opening fails, so a later
    // attempt stays possible in both cases.
    if (_chestroomRequested) return;
    MicroGameSystemManager* micro = MicroGameSystemManager::Instance();
    if (!micro) {
        engine::Debug::LogError("Key bubble: no micro-game manager to open the chest room with");
        return;
    }
    _chestroomRequested = true;
    if (UIManager* ui = contracts::MainSceneUI())
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    // The callbacks may run after this micro-game is gone, so they go through the Ref and test it.
    engine::Ref<ChestroomKeySystemMicroGame> self(this);
    MiniGameManager* over = MiniGame() ? MiniGame() : MiniGameSystemManager::CurrentMiniGameManager();
    micro->OpenMicroGame(
        over, MicroGameTypes::Chestroom,
        [self] {
            if (MiniGameSystemManager* mini = MiniGameSystemManager::S_MiniGameSystemManager())
                mini->PauseMinigame(true);
            RewardedGameOpening().Raise();
            if (ChestroomKeySystemMicroGame* keys = self.get()) keys->StartPhysicsSync();
        },
        [self] {
            // Deactivates directly, not through HandleMicroGameClosingInternal, so an untouched
            // bubble is not popped for a further key. IsClosing is set first so that a key landing
            // during deactivation does not reopen the room.
            if (ChestroomKeySystemMicroGame* keys = self.get(); keys && !keys->IsClosing()) {
                keys->SetIsClosing(true);
                keys->DeActivateMicroGame(false);
            }
        },
        {},
        [] {
            // Needs nothing from the micro-game, which the callback above may already have
            // deactivated.
            if (MiniGameSystemManager* mini = MiniGameSystemManager::S_MiniGameSystemManager())
                mini->ResumeMinigame(true);
        },
        [self] {
            // The keys stay held; the next key level offers the room again.
            engine::Debug::LogError("Key bubble: the chest room could not be opened");
            if (ChestroomKeySystemMicroGame* keys = self.get()) keys->_chestroomRequested = false;
        });
}

// The tween animates nothing: it loops forever with a period of one fixed step and ignores time
// scale, so it goes on while game time is stopped. HandleMicroGameClosingInternal cancels it.
void ChestroomKeySystemMicroGame::StartPhysicsSync() {
    engine::GameObject* self = gameObject();
    _transformSyncWrapper =
        TweenWrapper(engine::Tween::Value(self, 0.0f, 1.0f, engine::Time::fixedDeltaTime())
                         .SetIgnoreTimeScale()
                         .SetLoopCount(engine::TweenDescriptor::kForever)
                         .SetOnComplete([] { engine::Physics::SyncTransforms(); }),
                     self);
}

void ChestroomKeySystemMicroGame::HandleMicroGameClosingInternal(bool) {
    engine::Ref<ChestroomKeySystemMicroGame> self(this);
    // Deactivation follows at once when there is nothing to pop, otherwise when the bubble's key
    // lands.
    CheckKeysAndDo([self] {
        ChestroomKeySystemMicroGame* keys = self.get();
        if (!keys) return;
        keys->_transformSyncWrapper.Cancel(false);
        keys->DeActivateMicroGame(false);
    });
}

// Pops only if the mini-game has no key collection of its own, no bubble key was taken this level
// and the overlay exists. Otherwise the callback runs at once, so closing does not wait for a key
// that will not come.
void ChestroomKeySystemMicroGame::CheckKeysAndDo(Callback onChecked) {
    MiniGameManager* miniGame = MiniGame() ? MiniGame() : MiniGameSystemManager::CurrentMiniGameManager();
    const bool ownKeys = miniGame && miniGame->HasOwnKeyCollectionImplementation();
    if (!ownKeys && !_thisLevelCollected && _keyBubbleOverlayUI.get()) {
        _keyBubbleOverlayUI->PopIfNotPopped(std::move(onChecked));
        return;
    }
    if (onChecked) onChecked();
}

void ChestroomKeySystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    // Closing starts first because it may pop the bubble and launch a flight, which the calls
    // below then speed up.
    if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
    if (Floating3DRewardedKeyBubbleOverlayUI* bubble = _keyBubbleOverlayUI.get())
        bubble->SpeedUpForForceClose();
    if (KeySlotsRect3DOverlayUI* slots = _keySlots.get())
        slots->SpeedUpForForceClose(GameDataManager::KeyCount());
}

// Besides describing the types and their authored fields, this connects the player data to
// BubblePopped.
void RegisterKeySystemTypes() {
    ConnectKeySystemHooks();
    engine::Reflect<Floating3DRewardedKeyBubbleUIElement>("Floating3DRewardedKeyBubbleUIElement")
        .Base<Floating3DItemOverlayUIElement>()
        .Ref("_keyObject", &Floating3DRewardedKeyBubbleUIElement::_keyObject)
        .Ref("_animator", &Floating3DRewardedKeyBubbleUIElement::_animator)
        .Ref("_animEventTriggerDetector", &Floating3DRewardedKeyBubbleUIElement::_animEventTriggerDetector)
        .Ref("_colliders", &Floating3DRewardedKeyBubbleUIElement::_colliders);
    engine::Reflect<Floating3DRewardedKeyBubbleOverlayUI>("Floating3DRewardedKeyBubbleOverlayUI")
        .Base<Floating3DItemOverlayUI>();
    engine::Reflect<KeySlot>("KeySlot").Ref("_activeKey", &KeySlot::_activeKey);
    engine::Reflect<KeySlotRect3DOverlayUIElement>("KeySlotRect3DOverlayUIElement")
        .Base<Rect3DOverlayUIElement>();
    engine::Reflect<KeySlotsRect3DOverlayUI>("KeySlotsRect3DOverlayUI")
        .Base<Rect3DOverlayUI>()
        .Ref("_movingKey", &KeySlotsRect3DOverlayUI::_movingKey);
    engine::Reflect<ChestroomKeySystemMicroGame>("ChestroomKeySystemMicroGame")
        .Base<MicroGameManager>()
        .Ref("_keyBubbleOverlayUI", &ChestroomKeySystemMicroGame::_keyBubbleOverlayUI)
        .Ref("_keySlots", &ChestroomKeySystemMicroGame::_keySlots);
}

}  // namespace game
