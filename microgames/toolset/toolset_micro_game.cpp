/*
 * Drives the tool bar from the stored status of each tool. Before activation it finds its
 * mini-game, subscribes to score and closing events and paints the tools; after activation it
 * binds the buttons and plays the opening. A tap either selects an owned tool or starts the base's
 * purchase or video flow, whose result comes back through the DoOn methods. Closing drops the
 * button handlers first, then waits for the animation's "Closed" event before deactivating, and
 * deactivation removes the remaining subscriptions.
 */
#include "microgames/toolset/toolset_micro_game.h"

#include "core/data/game_data_manager.h"
#include "core/flow/level_events.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/reflect.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

MiniGameTypes ToolsetMicroGame::Game() const {
    return _game;
}

// Read from the player data at each call and not cached here, so a repaint shows what is stored at
// that moment.
ItemStatus ToolsetMicroGame::Status(int tool) const {
    return GameDataManager::GetRewardedItemData(Game(), tool);
}

// The trigger is dropped, not kept for later, when the animator is missing or is not active and
// enabled.
void ToolsetMicroGame::SetTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger(trigger);
}

void ToolsetMicroGame::SetShown(const std::vector<engine::Ref<engine::GameObject>>& list, int tool,
                                bool shown) {
    // The lists are authored and may be shorter than the tool count: with two entries, tool 2 is
    // skipped. An entry inside the range may still be empty, hence the second check.
    if (tool < 0 || tool >= static_cast<int>(list.size())) return;
    if (engine::GameObject* o = list[static_cast<std::size_t>(tool)].get()) o->SetActive(shown);
}

void ToolsetMicroGame::SetFrame(int tool, engine::Color color) {
    if (tool < 0 || tool >= static_cast<int>(_selectedFrameRenderers.size())) return;
    if (engine::Image* frame = _selectedFrameRenderers[static_cast<std::size_t>(tool)].get())
        frame->color = color;
}

// Changes only the look. The stored status is left alone, as in SetUnlocked and SetSelected, which
// differ from this in the lock, the tag and the frame colour.
void ToolsetMicroGame::SetLocked(int tool) {
    SetShown(_locks, tool, true);
    SetShown(_tags, tool, true);
    SetFrame(tool, _regularColor);
}

void ToolsetMicroGame::SetUnlocked(int tool) {
    SetShown(_locks, tool, false);
    SetShown(_tags, tool, false);
    SetFrame(tool, _regularColor);
}

void ToolsetMicroGame::SetSelected(int tool) {
    SetShown(_locks, tool, false);
    SetShown(_tags, tool, false);
    SetFrame(tool, _selectedColor);
}

// The two tags are opposites, so one call switches both and they never show together when both are
// authored.
void ToolsetMicroGame::SetPriceTagAvailable(bool available) {
    if (engine::GameObject* tag = _priceTagAvailable.get()) tag->SetActive(available);
    if (engine::GameObject* tag = _priceTagLocked.get()) tag->SetActive(!available);
}

void ToolsetMicroGame::SetAllButtons() {
    for (int tool = 0; tool < kToolCount; ++tool) {
        switch (Status(tool)) {
            case ItemStatus::Lock:
                SetLocked(tool);
                break;
            case ItemStatus::Unlock:
                SetUnlocked(tool);
                break;
            case ItemStatus::Selected:
                SetSelected(tool);
                break;
            // Any other status leaves the tool looking as it was.
            default:
                break;
        }
    }
    // Having exactly the price is enough: with a prize of 100, a score of 100 shows the available
    // tag and 99 the locked one.
    SetPriceTagAvailable(GameDataManager::Score() >= _prize);
}

void ToolsetMicroGame::OnJustBeforeMicroGameActivated() {
    // The mini-game given to this micro-game comes first and the currently running one is the
    // fallback. With neither, _game keeps the value it had, and the closing event and the sprites
    // are skipped.
    MiniGameManager* miniGame = MiniGame() ? MiniGame() : MiniGameSystemManager::CurrentMiniGameManager();
    if (miniGame) _game = miniGame->GameType();
    LevelEvents::NonMiniGameRelatedScoreUpdated().Subscribe(this, &ToolsetMicroGame::OnGameScoreUpdated);
    if (miniGame) {
        miniGame->ClosingMiniGameSequenceStarted.Subscribe(this,
                                                           &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
        // Remembered because the unsubscription must go to this same manager, and the lookup above
        // could give another one by then.
        _listenedMiniGame = miniGame;
    }
    for (const engine::Ref<engine::Text>* price : {&_coinItemPriceAvailable, &_coinItemPriceLocked})
        if (engine::Text* text = price->get()) text->SetText(std::to_string(_prize));
    // Reset to one empty entry per tool, so nothing remains from an earlier activation. If the
    // mini-game lists two sprites, entries 0 and 1 are filled and entry 2 stays empty; sprites
    // past the third are ignored.
    _shownSprites.assign(kToolCount, std::string());
    if (miniGame) {
        const std::vector<std::string>& sprites = miniGame->RewardedObjectSprites();
        for (int tool = 0; tool < kToolCount && tool < static_cast<int>(sprites.size()); ++tool)
            _shownSprites[static_cast<std::size_t>(tool)] = sprites[static_cast<std::size_t>(tool)];
    }
    // Needs _game to be set already, since each status is looked up under that game.
    SetAllButtons();
    // The flag keeps the detector from being subscribed twice, and tells deactivation whether
    // there is anything to remove.
    if (!_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get()) {
            d->AnimEventOccured.Subscribe(this, &ToolsetMicroGame::OnAnimEvent);
            _listening = true;
        }
}

void ToolsetMicroGame::OnJustAfterMicroGameActivated() {
    // A missing button gives an empty token, so the bar still works with the buttons it has. The
    // returned tokens are what RemoveToolHandlers later uses to unsubscribe.
    auto bind = [this](engine::Ref<engine::Button>& button, void (ToolsetMicroGame::*handler)()) {
        engine::Button* b = button.get();
        return b ? b->onClick.Subscribe([this, handler] { (this->*handler)(); }, this)
                 : engine::SubscriptionToken{};
    };
    _rewardedClick = bind(_toolsetRewardedButton, &ToolsetMicroGame::ToolsetRewardedPressed);
    _buyClick = bind(_toolsetBuyMoneyButton, &ToolsetMicroGame::ToolsetBuyMoneyPressed);
    _noThanksClick = bind(_toolsetNoThanksButton, &ToolsetMicroGame::ToolsetNoThanksClicked);
    SetTrigger(_animator, "Open");
}

// Called when closing begins, not at deactivation, so taps made during the closing animation no
// longer reach the tool handlers. The tokens are cleared because they are spent.
void ToolsetMicroGame::RemoveToolHandlers() {
    if (engine::Button* b = _toolsetRewardedButton.get()) b->onClick.Unsubscribe(_rewardedClick);
    if (engine::Button* b = _toolsetBuyMoneyButton.get()) b->onClick.Unsubscribe(_buyClick);
    if (engine::Button* b = _toolsetNoThanksButton.get()) b->onClick.Unsubscribe(_noThanksClick);
    _rewardedClick = _buyClick = _noThanksClick = {};
}

void ToolsetMicroGame::OnJustBeforeMicroGameDeActivated() {
    LevelEvents::NonMiniGameRelatedScoreUpdated().Unsubscribe(this, &ToolsetMicroGame::OnGameScoreUpdated);
    // The manager may be gone before the bar, so the reference is checked before use.
    if (MiniGameManager* miniGame = _listenedMiniGame.get())
        miniGame->ClosingMiniGameSequenceStarted.Unsubscribe(
            this, &ToolsetMicroGame::OnMiniGameManagerFinishCalled);
    _listenedMiniGame = nullptr;
    if (_listening)
        if (AnimEventTriggerDetector* d = _animEventTriggerDetector.get())
            d->AnimEventOccured.Unsubscribe(this, &ToolsetMicroGame::OnAnimEvent);
    _listening = false;
}

void ToolsetMicroGame::StoreSelection(MiniGameTypes game, int tool) {
    // Lives until the end of the function, so both writes below fall inside the same transaction.
    engine::PrefsTransaction commit;
    const int previous = GameDataManager::GetSelectedRewardedItem(game);
    // A negative result means that no tool was selected. Going from tool 0 to tool 2 writes Unlock
    // for 0 and then Selected for 2; choosing tool 2 again writes only Selected.
    if (previous >= 0 && previous != tool)
        GameDataManager::SetRewardedItemData(game, previous, ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(game, tool, ItemStatus::Selected);
}

void ToolsetMicroGame::Select(int tool) {
    // Must be read before StoreSelection, after which the lookup would return the new tool and the
    // old frame would stay highlighted.
    const int previous = GameDataManager::GetSelectedRewardedItem(Game());
    if (previous >= 0 && previous != tool) SetUnlocked(previous);
    StoreSelection(Game(), tool);
    SetSelected(tool);
}

void ToolsetMicroGame::ToolsetNoThanksClicked() {
    Select(0);
}

void ToolsetMicroGame::ToolsetBuyMoneyPressed() {
    // A locked tool is not selected by the tap. The purchase goes through the base, and
    // DoOnBoughtWithMoney makes the selection once it has succeeded.
    if (Status(1) == ItemStatus::Lock) {
        OnBuyMoneyPressed();
        return;
    }
    Select(1);
}

void ToolsetMicroGame::ToolsetRewardedPressed() {
    // Same pattern as tool 1, with the video in place of the price: DoOnRewardedAdWatched makes
    // the selection.
    if (Status(2) == ItemStatus::Lock) {
        OnRewardedPressed();
        return;
    }
    Select(2);
}

void ToolsetMicroGame::HandleRewardedButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_Rewarded_ToolBox_Get", true);
}

void ToolsetMicroGame::HandleMoneyButtonEvent() {
    TL_AnalyticsUtility::SendEvent("UI_Button_ToolBox_Buy", true);
}

void ToolsetMicroGame::DoOnBoughtWithMoney() {
    SetTrigger(_animator, "BuyPaid");
    // Selected is written straight over Lock, so a bought tool needs no separate unlocking step.
    Select(1);
}

void ToolsetMicroGame::DoOnRewardedAdWatched() {
    SetTrigger(_animator, "GetRewarded");
    SetTrigger(_rewardedAnimator, "Play");
    Select(2);
}

std::function<void()> ToolsetMicroGame::RewardedGrantAfterClose() {
    // Captures the game by value and calls a static method, so the function does not touch this
    // object and can run after the bar is gone. It only stores the choice; there are no frames
    // left to repaint.
    return [game = Game()] { StoreSelection(game, 2); };
}

// Neither argument is used: the total is read again, so the tags follow the stored score whatever
// the change was.
void ToolsetMicroGame::OnGameScoreUpdated(int, const FeedbackTypes&) {
    SetPriceTagAvailable(GameDataManager::Score() >= _prize);
}

void ToolsetMicroGame::OnMiniGameManagerFinishCalled(bool) {
    // The bar closes together with its mini-game, unless a closing is already in progress.
    if (!IsClosing()) HandleMicroGameClosing(false);
}

void ToolsetMicroGame::HandleMicroGameClosingInternal(bool) {
    RemoveToolHandlers();
    // Both are needed to finish later: the animator plays the closing and the detector reports its
    // end to OnAnimEvent.
    if (!_animator.get() || !_animEventTriggerDetector.get()) {
        // Nothing would ever raise "Closed": the bar goes at once.
        DeActivateMicroGame(false);
        return;
    }
    SetTrigger(_animator, "Close");
}

void ToolsetMicroGame::OnAnimEvent(const std::string& name) {
    // The name alone is not enough: a "Closed" event that arrives while the bar is not closing
    // must not deactivate it.
    if (name == "Closed" && IsClosing()) DeActivateMicroGame(false);
}

void ToolsetMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
    if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
    // Playing three times as fast brings the "Closed" event sooner, while deactivation still takes
    // its usual path. A closing that had already begun is only sped up.
    if (engine::Animator* a = _animator.get()) a->speed *= 3;
}

void RegisterToolsetTypes() {
    // The strings are the names authored data uses, so renaming a member must leave its string
    // alone. Object references go through Ref and plain values through Field.
    engine::Reflect<ToolsetMicroGame>("ToolsetMicroGame")
        .Base<MicroGameManager>()
        .Ref("_mainObject", &ToolsetMicroGame::_mainObject)
        .Ref("_rewardedObjectImages", &ToolsetMicroGame::_rewardedObjectImages)
        .Ref("_toolsetRewardedButton", &ToolsetMicroGame::_toolsetRewardedButton)
        .Ref("_toolsetBuyMoneyButton", &ToolsetMicroGame::_toolsetBuyMoneyButton)
        .Ref("_toolsetNoThanksButton", &ToolsetMicroGame::_toolsetNoThanksButton)
        .Ref("_locks", &ToolsetMicroGame::_locks)
        .Ref("_tags", &ToolsetMicroGame::_tags)
        .Ref("_selectedFrameRenderers", &ToolsetMicroGame::_selectedFrameRenderers)
        .Ref("_coinItemPriceAvailable", &ToolsetMicroGame::_coinItemPriceAvailable)
        .Ref("_coinItemPriceLocked", &ToolsetMicroGame::_coinItemPriceLocked)
        .Ref("_priceTagAvailable", &ToolsetMicroGame::_priceTagAvailable)
        .Ref("_priceTagLocked", &ToolsetMicroGame::_priceTagLocked)
        .Ref("_animator", &ToolsetMicroGame::_animator)
        .Ref("_animEventTriggerDetector", &ToolsetMicroGame::_animEventTriggerDetector)
        .Ref("_rewardedAnimator", &ToolsetMicroGame::_rewardedAnimator)
        .Field("_regularColor", &ToolsetMicroGame::_regularColor)
        .Field("_selectedColor", &ToolsetMicroGame::_selectedColor);
}

}  // namespace game
