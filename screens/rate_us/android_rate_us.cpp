/*
 * Runs one showing of the rate-us overlay, from button presses to closing. Handlers are attached
 * before opening and removed before closing, so repeated showings do not stack them. A choice only
 * sets the "Close" trigger; the overlay is closed when the animation reports "Finished". _enabled
 * is true from the end of opening until the first choice.
 */
#include "screens/rate_us/android_rate_us.h"

#include "core/contracts/main_scene.h"
#include "core/ui/ui_manager.h"
#include "engine/prefs/player_prefs.h"
#include "services/root/transport_layer.h"

namespace game {

namespace {
constexpr const char* kRatedKey = "__RATEUSANDROID__";
}

AndroidRateUs::AndroidRateUs() {
    OverlayType = OverlayTypes::AndroidRateUsOverlayUI;
}

void AndroidRateUs::OnInitialize() {
    Disable();
}

void AndroidRateUs::OnBeforeOpen(const std::any&) {
    if (engine::Button* button = _noThanksButton.get())
        _noThanksClick = button->onClick.Subscribe([this] { OnNoThanksClicked(); }, this);
    if (engine::Button* button = _rateButton.get())
        _rateClick = button->onClick.Subscribe([this] { OnRateUsClicked(); }, this);
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Subscribe(this,
                                             &AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured);
}

void AndroidRateUs::OnAfterOpen(const std::any&) {
    _enabled = true;
    SetTrigger("Open");
}

// Clearing _enabled first makes a second press, on either button, do nothing while the closing
// animation plays, so the rating is requested once per showing.
void AndroidRateUs::OnRateUsClicked() {
    if (!_enabled) return;
    _enabled = false;
    TransportLayer::RatingSystem().Rate();
    engine::PlayerPrefs::SetInt(kRatedKey, 1);
    SetTrigger("Close");
}

void AndroidRateUs::OnNoThanksClicked() {
    if (!_enabled) return;
    _enabled = false;
    SetTrigger("Close");
}

// The detector passes on events by name, so others are ignored. Closing here rather than in the
// click handlers lets the animation play out.
void AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured(const std::string& eventName) {
    if (eventName != "Finished") return;
    if (UIManager* ui = contracts::MainSceneUI()) ui->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}

void AndroidRateUs::OnBeforeClose() {
    // Lambdas cannot be matched by method, so the tokens kept at opening identify them.
    if (engine::Button* button = _noThanksButton.get()) button->onClick.Unsubscribe(_noThanksClick);
    if (engine::Button* button = _rateButton.get()) button->onClick.Unsubscribe(_rateClick);
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Unsubscribe(this,
                                               &AndroidRateUs::AnimEventTriggerDetectorOnAnimEventOccured);
}

void AndroidRateUs::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

}  // namespace game
