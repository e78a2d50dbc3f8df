/*
 * Hosts one variant instance per opening and forwards its two choice events to the shared contract
 * events. OnBeforeOpen creates the instance and subscribes, OnAfterOpen starts it, OnBeforeClose
 * unsubscribes and OnAfterClose destroys it. An empty _currentPopupObject after opening means that
 * no variant could be made, and the popup then declines by itself.
 */
#include "screens/second_chance/rewarded_option_popup_ui.h"

#include "core/contracts/screens.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
// Held through StaticState, so every caller of the accessor below reaches the same event.
struct RewardedOptionPopupStatics {
    engine::Event<> onRewardedOptionPopUpOpening;
};
}  // namespace

engine::Event<>& RewardedOptionPopupUI::OnRewardedOptionPopUpOpening() {
    return engine::StaticState<RewardedOptionPopupStatics>().onRewardedOptionPopUpOpening;
}

// The orchestration binds the running mini-game to these, so they are the contract's events.
engine::Event<>& RewardedOptionPopupUI::NoThanksClicked() {
    return contracts::SecondChanceNoThanksClicked();
}

engine::Event<>& RewardedOptionPopupUI::WatchRewardedButtonClicked() {
    return contracts::SecondChanceWatchRewardedClicked();
}

void RewardedOptionPopupUI::OnInitialize() {
    gameObject()->SetActive(false);
}

void RewardedOptionPopupUI::OnBeforeOpen(const std::any&) {
    // Waits for the load to complete, so that the variant exists before opening goes on and
    // OnAfterOpen can start it.
    auto variantTemplate =
        engine::Addressables::LoadAssetAsync<engine::Template>(_variantTemplate).WaitForCompletion();
    engine::GameObject* instance = variantTemplate ? variantTemplate->Instantiate(transform()) : nullptr;
    // The search includes inactive objects, since the variant is enabled only further down.
    RewardedOptionPopupVariantUI* variant =
        instance ? instance->GetComponentInChildren<RewardedOptionPopupVariantUI>(true) : nullptr;
    if (!variant) {
        // Without a screen no button could answer; the mini-game's decline path still moves on.
        engine::Debug::LogError("RewardedOptionPopupUI: the variant template \"" + _variantTemplate.address +
                                "\" has no RewardedOptionPopupVariantUI; the choice counts as declined");
        // An instance without the component is removed here, because _variantRoot is not set and
        // OnAfterClose would not find it.
        if (instance) engine::Object::Destroy(instance);
    } else {
        _currentPopupObject = variant;
        _variantRoot = instance;
        variant->Enable();
        if (auto* rect = dynamic_cast<engine::RectTransform*>(instance->transform())) {
            // Anchors at opposite corners with no size difference or offset stretch the instance
            // over its parent: in a parent 1000 wide it is 1000 wide.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
        }
        // Subscribed before OnAfterOpen calls Initialize, so no choice can be raised unheard.
        variant->RetryButtonClicked.Subscribe(this, &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
        variant->NoThanksButtonClicked.Subscribe(this,
                                                 &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
    }
    // Raised without a variant too, as the popup still opens and is then declined.
    OnRewardedOptionPopUpOpening().Raise();
}

void RewardedOptionPopupUI::OnAfterOpen(const std::any&) {
    if (RewardedOptionPopupVariantUI* variant = _currentPopupObject.get()) {
        variant->Initialize();
        return;
    }
    StartCoroutine(DeclineWithoutVariant());
}

// Waits a frame so that the decline is not raised from inside the opening call. The popup may have
// closed in the meantime, hence the second check.
engine::Routine RewardedOptionPopupUI::DeclineWithoutVariant() {
    co_await engine::Wait::NextFrame();
    if (IsOpen() && !_currentPopupObject) OnCurrentPopupNoThanksButtonClicked();
}

void RewardedOptionPopupUI::OnBeforeClose() {
    if (RewardedOptionPopupVariantUI* variant = _currentPopupObject.get()) {
        variant->RetryButtonClicked.Unsubscribe(this,
                                                &RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked);
        variant->NoThanksButtonClicked.Unsubscribe(
            this, &RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked);
    }
}

void RewardedOptionPopupUI::OnAfterClose() {
    // The instance's root: a variant authored on the root must not take the popup down with it.
    if (engine::GameObject* root = _variantRoot.get()) engine::Object::Destroy(root);
    // Both references are dropped, so the next opening starts empty and cannot take the old
    // variant for its own.
    _variantRoot.reset();
    _currentPopupObject.reset();
}

void RewardedOptionPopupUI::OnCurrentPopupRetryButtonClicked() {
    WatchRewardedButtonClicked().Raise();
}

void RewardedOptionPopupUI::OnCurrentPopupNoThanksButtonClicked() {
    NoThanksClicked().Raise();
}

}  // namespace game
