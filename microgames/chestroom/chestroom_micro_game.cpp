/*
 * Runs the chest room from tap to payout. A key chest only reports its tap through ChestClicked;
 * the room answers by using a key and calling Open, which draws an amount and raises ChestOpened.
 * The mega chest needs no key and waits for a video's answer instead, but pays through the same
 * event. The events, the session totals and the pending video are held in one shared
 * ChestroomState and not in the room, so they outlast it.
 */
#include "microgames/chestroom/chestroom_micro_game.h"

#include <algorithm>

#include "core/contracts/main_scene.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/haptics/vibration_manager.h"
#include "core/ui/feedback_ui.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/prefs/player_prefs.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "services/facade/tl_ad_utility.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

// Sent along with the request for the video and compared in its answer, so that videos asked for
// elsewhere do not open the mega chest.
constexpr const char* kRewardedChestOrigin = "RewardedChest";

struct ChestroomState {
    engine::Event<int, bool, bool> chestOpened;
    engine::Event<ChestBehaviour*> chestClicked;
    int sessionScoreOnlyNonRewarded = 0;
    int sessionSecondaryScoreOnlyNonRewarded = 0;
    // The mega chest's video, asked for and not answered yet. Its answer is awaited here, not on the
    // chest: the room may leave while the video shows (1 s after the extra keys were used up), and
    // the reward the video reports is paid all the same.
    bool megaVideoAsked = false;
    // Copied from the chest when the video is asked for, because the chest may be gone when the
    // answer has to be paid.
    bool megaPrimary = true;
    engine::Ref<RewardedChestBehaviour> megaChest;
    // Set with the first subscription to the video results and left set, so that later taps do not
    // subscribe the handler again.
    bool awaitingVideos = false;
};

ChestroomState& S() {
    return engine::StaticState<ChestroomState>();
}

// A whole number from `min` to `max`, both included.
int InclusiveRandom(int min, int max) {
    // Bounds given in the wrong order are accepted: 50 and 10 draw from 10 to 50.
    if (max < min) std::swap(min, max);
    // Range leaves out its upper bound, hence the added one: for 10 and 12 it is asked for 10 to
    // 13 and gives 10, 11 or 12.
    return engine::Random::Range(min, max + 1);
}

void ConnectChestroomHooks() {
    // The crediting is hooked up when the player data connects, not at once, so registering the
    // types does not need a GameDataManager.
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        BaseChestBehaviour::ChestOpened().Subscribe(
            [](int amount, bool isRewarded, bool primary) {
                GameDataManager::OnChestOpened(amount, isRewarded, primary);
            },
            &m);
    });
}

void ShowNoVideoToast() {
    UIManager* ui = contracts::MainSceneUI();
    if (FeedbackUI* toast = ui ? ui->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay) : nullptr) {
        toast->ShowFeedBackText("No video available!");
    } else {
        engine::Debug::LogError("Chest room: no feedback toast to show \"No video available!\"");
    }
}

}  // namespace

// ---- chests ----

engine::Event<int, bool, bool>& BaseChestBehaviour::ChestOpened() {
    return S().chestOpened;
}

engine::Event<ChestBehaviour*>& ChestBehaviour::ChestClicked() {
    return S().chestClicked;
}

void BaseChestBehaviour::OnPointerClick(const engine::PointerEventData&) {
    OnClicked();
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    // Kept even when there is no text to show it, since PayAndOpen pays from this field.
    _containingMoney = amount;
    if (engine::TextMesh* text = _moneyAmountText.get()) text->text = std::to_string(amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
    VibrationManager::Vibrate(engine::HapticType::Success);
    // The trigger is skipped when the animator is missing or inactive; the payment does not depend
    // on it.
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger("Open");
}

void BaseChestBehaviour::PayAndOpen(int amount) {
    // Has to come first: the event below pays _containingMoney, which would otherwise still hold
    // the previous amount.
    SetMoneyAmount(amount);
    // Paid as the amount shows, not at the end of the opening animation: the room may close before
    // that end (no thanks at once), and then the amount it showed would never be paid.
    ChestOpened().Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
    PlayOpenAnimation();
}

void ChestBehaviour::OnClicked() {
    // A tap on an open chest goes no further, so it costs no key.
    if (_isOpened) return;
    // The chest does not mark itself open here. The room may have no key left, and then the chest
    // must stay closed and ready for a later tap.
    ChestClicked().Raise(this);
}

void ChestBehaviour::Open() {
    // Set before the payment, so the chest already counts as open while the listeners of
    // ChestOpened run.
    _isOpened = true;
    PayAndOpen(InclusiveRandom(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore()));
}

void RewardedChestBehaviour::OnClicked() {
    if (_clickBlock) return;
    // Blocks further taps until the video is answered. A paid chest keeps the block until
    // ResetChest, so it pays once per filling of the room; the failing paths lift it.
    _clickBlock = true;
    TL_AnalyticsUtility::SendEvent("UI_Button_Rewarded_Chest", true);
    if (TL_AdUtility::HasRewardedVideo()) {
        ChestroomState& state = S();
        if (!state.awaitingVideos) {
            // The handler is static and finds the chest through the shared state, so the
            // subscription does not depend on the chest's lifetime.
            TL_AdUtility::OnRewardedAdWatched().Subscribe(&RewardedChestBehaviour::OnMegaChestVideoEnded);
            state.awaitingVideos = true;
        }
        // The request is recorded before the video is shown, so that an answer arriving during the
        // call already finds it.
        state.megaVideoAsked = true;
        state.megaPrimary = _isPrimaryScore;
        state.megaChest = this;
        // A show that cannot even start sends no result: the chest answers taps again at once.
        if (!TL_AdUtility::ShowRewardedAd(kRewardedChestOrigin, "")) {
            state.megaVideoAsked = false;
            _clickBlock = false;
        }
        return;
    }
    ShowNoVideoToast();
    _clickBlock = false;
}

void RewardedChestBehaviour::OnMegaChestVideoEnded(const std::string&, const std::string& from,
                                                   AdResult result) {
    ChestroomState& state = S();
    // Drops answers to other requests and any answer that comes when the mega chest is not waiting
    // for one.
    if (from != kRewardedChestOrigin || !state.megaVideoAsked) return;
    // Cleared before anything is paid, so a repeated answer to the same request pays nothing.
    state.megaVideoAsked = false;
    RewardedChestBehaviour* chest = state.megaChest.get();
    if (result != AdResult::REWARD) {
        // Without the reward the chest can be tapped again for another try.
        if (chest) chest->_clickBlock = false;
        return;
    }
    const int amount = InclusiveRandom(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore());
    if (chest) {
        chest->PayAndOpen(amount);
    } else {
        // With the chest gone there is no text or animation to update, but the money still reaches
        // the listeners, in the kind remembered from the tap.
        ChestOpened().Raise(amount, true, state.megaPrimary);
    }
}

void KeyBehaviour::UseKey() {
    // This flag, not the animation, decides whether the key can be used again, so it changes even
    // when the animator is inactive.
    IsUsed = true;
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger("Use");
}

void KeyBehaviour::ResetKey() {
    IsUsed = false;
    if (engine::Animator* a = _animator.get(); a && a->isActiveAndEnabled()) a->SetTrigger("Reset");
}

// ---- room ----

int ChestroomMicroGame::SessionScoreOnlyNonRewarded() {
    return S().sessionScoreOnlyNonRewarded;
}

int ChestroomMicroGame::SessionSecondaryScoreOnlyNonRewarded() {
    return S().sessionSecondaryScoreOnlyNonRewarded;
}

void ChestroomMicroGame::OnJustBeforeMicroGameActivated() {
    // These subscriptions are paired with the ones removed on deactivation; a handler added here
    // must be removed there too.
    ChestBehaviour::ChestClicked().Subscribe(this, &ChestroomMicroGame::OnChestClicked);
    BaseChestBehaviour::ChestOpened().Subscribe(this, &ChestroomMicroGame::OnChestOpened);
    ResetGame();
    FillRandom();
}

void ChestroomMicroGame::OnJustBeforeMicroGameDeActivated() {
    ChestBehaviour::ChestClicked().Unsubscribe(this, &ChestroomMicroGame::OnChestClicked);
    BaseChestBehaviour::ChestOpened().Unsubscribe(this, &ChestroomMicroGame::OnChestOpened);
    // Drops a pending automatic leave, so that it does not fire after the room has already been
    // closed.
    _leaveDelay.Cancel(false);
}

// Makes keys and chests usable again for a new visit. The stored key count is not touched, and
// neither are the session totals.
void ChestroomMicroGame::ResetGame() {
    _x3KeysAreUsed = false;
    for (const engine::Ref<KeyBehaviour>& key : _keyBehaviours)
        if (KeyBehaviour* k = key.get()) k->ResetKey();
    for (const engine::Ref<BaseChestBehaviour>& chest : _chests)
        if (BaseChestBehaviour* c = chest.get()) c->ResetChest();
}

void ChestroomMicroGame::FillRandom() {
    // Chests are drawn from this list and removed from it, so no entry is placed twice. With nine
    // chests the first index is 0 to 8, the next 0 to 7.
    std::vector<BaseChestBehaviour*> left;
    for (const engine::Ref<BaseChestBehaviour>& chest : _chests)
        if (BaseChestBehaviour* c = chest.get()) left.push_back(c);
    for (const engine::Ref<engine::GameObject>& place : _chestParents) {
        engine::GameObject* parent = place.get();
        // Places beyond the number of chests stay empty; chests beyond the number of places keep
        // the parent they had.
        if (!parent || left.empty()) continue;
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        BaseChestBehaviour* chest = left[index];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        chest->transform()->SetParent(parent->transform(), false);
        // Puts the chest exactly on its new place, whatever offset it had under the old one.
        chest->transform()->SetLocalPosition(glm::vec3(0));
    }
}

// Returns the first unused key in authored order. Null means the keys are used up, which
// OnChestClicked relies on both to refuse a tap and to decide when to leave.
KeyBehaviour* ChestroomMicroGame::GetUsableKey() const {
    for (const engine::Ref<KeyBehaviour>& key : _keyBehaviours)
        if (KeyBehaviour* k = key.get(); k && !k->IsUsed) return k;
    return nullptr;
}

void ChestroomMicroGame::OnChestClicked(ChestBehaviour* chest) {
    KeyBehaviour* key = GetUsableKey();
    // Without a usable key the tap has no effect: nothing is paid and the chest stays closed.
    if (!key || !chest) return;
    // The key leaves the store with the money it opens, in one transaction: a kill keeps the key and
    // not the chest's money, or the money and not the key.
    engine::PrefsTransaction grant;
    key->UseKey();
    GameDataManager::AddChestroomKeys(-1);
    // Open pays while `grant` is still in scope, which is what ties the money to the key taken
    // above; moving it out of this function would separate the two.
    chest->Open();
    // Looks for a key again after the current one was used. When the first three are gone the
    // extra keys have not been granted, so the room waits for the video or a refusal; after the
    // sixth chest it leaves by itself.
    if (!GetUsableKey() && _x3KeysAreUsed) {
        engine::GameObject* self = gameObject();
        // Waits one second, so the last chest can be seen opening. The delay ignores the time
        // scale, so a slowed or stopped game time does not hold the room open.
        _leaveDelay = TweenWrapper(engine::Tween::DelayedCall(self, 1,
                                                              [this] {
                                                                  // The room may have started closing within that
                                                                  // second, and must not be asked to leave twice.
                                                                  if (!IsClosing()) OnNoThanksClicked();
                                                              })
                                       .SetIgnoreTimeScale(),
                                   self);
    }
}

void ChestroomMicroGame::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
    // Money from the mega chest is left out of the session totals; the player data credits it
    // through its own subscription.
    if (isRewarded) return;
    if (gainPrimaryScore) {
        S().sessionScoreOnlyNonRewarded += amount;
    } else {
        S().sessionSecondaryScoreOnlyNonRewarded += amount;
    }
}

void ChestroomMicroGame::HandleRewardedButtonEvent() {
    // The amounts sent are the totals of the whole session so far, not those of this visit.
    TL_AnalyticsUtility::SendEventWithParameters(
        "UI_Button_Rewarded_MoreKeys",
        {{"PrimaryMoneyEarned", SessionScoreOnlyNonRewarded()},
         {"SecondaryMoneyEarned", SessionSecondaryScoreOnlyNonRewarded()}},
        true);
}

void ChestroomMicroGame::DoOnRewardedAdWatched() {
    // From here on, running out of keys makes the room leave instead of waiting for the video.
    _x3KeysAreUsed = true;
    // The keys the video gives back are held like the first three until a chest is opened with each.
    int given = 0;
    for (const engine::Ref<KeyBehaviour>& key : _keyBehaviours)
        if (KeyBehaviour* k = key.get()) {
            // Counted before ResetKey clears the flag. With all three keys used, three are added
            // to the store; a key still unused is already in the count and is not added twice.
            if (k->IsUsed) ++given;
            k->ResetKey();
        }
    GameDataManager::AddChestroomKeys(given);
    // The extra keys are given once.
    if (engine::Button* b = _rewardedButton.get()) b->gameObject()->SetActive(false);
    if (engine::GameObject* o = _rewardedButtonObject.get()) o->SetActive(false);
}

void ChestroomMicroGame::DoOnNoThanksClicked() {
    ChestGameFinished.Raise();
    TL_AnalyticsUtility::SendEventWithParameters(
        "UI_Screen_ChestRoom_Close",
        {{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded()},
         {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded()}},
        true);
    if (UIManager* ui = contracts::MainSceneUI())
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    // Falls back to the current mini-game when the room was not given one of its own.
    MiniGameManager* miniGame = MiniGame() ? MiniGame() : MiniGameSystemManager::CurrentMiniGameManager();
    if (miniGame) {
        // Turns the mini-game's camera and canvas back on, so that there is something to see
        // behind the leaving room.
        if (engine::Camera* camera = miniGame->MiniGameCamera()) camera->gameObject()->SetActive(true);
        if (engine::Canvas* canvas = miniGame->MiniGameCanvas()) canvas->set_enabled(true);
    }
    // The room stays open after the extra keys were granted, so it closes here when it leaves.
    if (_stayOpen && !IsClosing()) {
        SetButtonsDeactive();
        HandleMicroGameClosing(false);
    }
}

void RegisterChestroomTypes() {
    // Besides describing the types, registration links the chests to the player data; without this
    // hook a chest would show an amount that GameDataManager does not receive from here.
    ConnectChestroomHooks();
    engine::Reflect<BaseChestBehaviour>("BaseChestBehaviour")
        .Ref("_moneyAmountText", &BaseChestBehaviour::_moneyAmountText)
        .Ref("_animator", &BaseChestBehaviour::_animator)
        .Ref("_animEventTriggerDetector", &BaseChestBehaviour::_animEventTriggerDetector);
    engine::Reflect<ChestBehaviour>("ChestBehaviour")
        .Base<BaseChestBehaviour>()
        .Field("_isPrimaryScore", &ChestBehaviour::_isPrimaryScore);
    // Both kinds of chest declare their own _isPrimaryScore, so each registers it for itself and
    // not through the base.
    engine::Reflect<RewardedChestBehaviour>("RewardedChestBehaviour")
        .Base<BaseChestBehaviour>()
        .Field("_isPrimaryScore", &RewardedChestBehaviour::_isPrimaryScore);
    engine::Reflect<KeyBehaviour>("KeyBehaviour").Ref("_animator", &KeyBehaviour::_animator);
    // Only the room's own references are listed; the buttons it uses come with MicroGameManager.
    engine::Reflect<ChestroomMicroGame>("ChestroomMicroGame")
        .Base<MicroGameManager>()
        .Ref("_mainObject", &ChestroomMicroGame::_mainObject)
        .Ref("_chests", &ChestroomMicroGame::_chests)
        .Ref("_chestParents", &ChestroomMicroGame::_chestParents)
        .Ref("_keyBehaviours", &ChestroomMicroGame::_keyBehaviours);
}

}  // namespace game
