/*
 * Plays the end-of-level screen as a chain of events. Initialize fills in the old values and wires
 * the handlers; the end of the opening animation starts the bars, the third completed bar opens
 * today's sign, and the finished sign opens the button. A tap or the button's countdown then
 * closes the screen, and the end of the closing animation closes the popup. A tap before the
 * button is open speeds the chain up instead. After a failure the bars are skipped.
 */
#include "screens/training_day/level_end_with_animation.h"

#include <fmt/format.h>

#include "core/contracts/main_scene.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/core/log.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

void LevelEndWithAnimation::Initialize(const std::any& parameters) {
    // The pointer form of any_cast gives null for another type instead of throwing, so _parameters
    // then keeps its value.
    if (const auto* result = std::any_cast<LevelResult>(&parameters)) _parameters = *result;
    SubscribeToAnimEvents();
    if (engine::Text* text = _levelText.get())
        text->SetText(fmt::format("Training Day {0}", LevelManager::Session().CurrentLevelIndex() + 1));
    for (LevelEndWithAnimationBar* bar : Bars())
        bar->FillCompleted.Subscribe(this, &LevelEndWithAnimation::OnBarFillCompleted);
    if (EasyInputManager* input = _easyInputManager.get())
        input->Selected.Subscribe(this, &LevelEndWithAnimation::OnTapped);

    // Only a finished mini-game's result carries gains; an inner game's two-value result takes the default.
    _newLevels = _parameters.MiniGame ? _parameters.MiniGame->Gains : DefaultGains();
    GameDataClass* data = GameDataManager::GameData();
    // The handlers above are already attached, so the screen can still run and close without
    // player data; it sets no bar values and adds no gains.
    if (!data) return;
    AttributeLevels& player = data->AttributeLevels();
    if (LevelEndWithAnimationBar* bar = _brain.get())
        bar->Initialize(player.BrainLevel(), player.BrainPercentage());
    if (LevelEndWithAnimationBar* bar = _muscle.get())
        bar->Initialize(player.MuscleLevel(), player.MusclePercentage());
    if (LevelEndWithAnimationBar* bar = _charisma.get())
        bar->Initialize(player.CharismaLevel(), player.CharismaPercentage());

    _days.clear();
    // A sign's position in this list is its day index. Inactive signs are included, as leaving one
    // out would shift the days after it.
    if (engine::GameObject* root = ParentGameObject())
        for (PassSign* sign : root->GetComponentsInChildren<PassSign>(true)) _days.emplace_back(sign);
    // Only days before today start opened. If a cycle had 7 days, level index 9 would be day 2:
    // signs 0 and 1 open here, and sign 2 waits for OpenTodaysSign. The minimum covers a screen
    // with fewer signs than days.
    const int pastDays = std::min(TodayIndex(), static_cast<int>(_days.size()));
    for (int day = 0; day < pastDays; ++day)
        if (PassSign* sign = _days[static_cast<std::size_t>(day)].get()) sign->StartOpened(data->GetDay(day));

    // The bars still show the values from before and animate towards these.
    if (_parameters.IsSuccessful) player.AddAttributesLevel(_newLevels);
}

void LevelEndWithAnimation::OnAnimEventOccured(const std::string& eventName) {
    if (eventName == "OnEnableFinished") {
        if (!_parameters.IsSuccessful) {
            // After a failure the bars stay as they are.
            _filledBarCount = 3;
            OpenTodaysSign();
            return;
        }
        // The fills get the gains, not the new totals, on top of the values set in Initialize.
        if (LevelEndWithAnimationBar* bar = _brain.get())
            bar->StartFill(static_cast<float>(_newLevels.BrainPercentage()));
        if (LevelEndWithAnimationBar* bar = _muscle.get())
            bar->StartFill(static_cast<float>(_newLevels.MusclePercentage()));
        if (LevelEndWithAnimationBar* bar = _charisma.get())
            bar->StartFill(static_cast<float>(_newLevels.CharismaPercentage()));
    } else if (eventName == "OnDisableFinished") {
        UnsubscribeFromAnimEvents();
        CloseCurrentPopup();
    }
}

void LevelEndWithAnimation::OnBarFillCompleted() {
    // Counts to 1 and 2 return; the third completion goes on, whichever bar it comes from.
    if (++_filledBarCount < 3) return;
    OpenTodaysSign();
}

// Reached after the third bar, or directly after a failure. The bars are unsubscribed first, so a
// later completion cannot open the sign again.
void LevelEndWithAnimation::OpenTodaysSign() {
    for (LevelEndWithAnimationBar* bar : Bars())
        bar->FillCompleted.Unsubscribe(this, &LevelEndWithAnimation::OnBarFillCompleted);
    const auto today = static_cast<std::size_t>(TodayIndex());
    PassSign* sign = today < _days.size() ? _days[today].get() : nullptr;
    if (!sign) {
        // Without today's sign nothing would ever open the button: go on to it directly.
        engine::Debug::LogError(
            fmt::format("Training day: no day sign {} among {} signs", today, _days.size()));
        OpenButton();
        return;
    }
    // Subscribed before Open, so a sign that finishes at once is still heard.
    sign->CrossFinished.Subscribe(this, &LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished);
    // Hands on a tap made during the fills. The flag is read only here, so a later tap no longer
    // changes the sign.
    sign->Open(_parameters.IsSuccessful, _speedUp);
}

void LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished(PassSign* sign) {
    if (sign)
        sign->CrossFinished.Unsubscribe(this, &LevelEndWithAnimation::LevelEndWithAnimation_CrossFinished);
    OpenButton();
}

void LevelEndWithAnimation::OpenButton() {
    // Listening starts before the trigger, so the end of the opening animation cannot be missed.
    if (AnimEventTriggerDetector* events = _buttonAnimatorEvent.get())
        events->AnimEventOccured.Subscribe(this, &LevelEndWithAnimation::OnButtonEvent);
    if (engine::Animator* animator = _buttonAnimator.get()) animator->SetTrigger("Open");
}

void LevelEndWithAnimation::OnButtonEvent(const std::string& eventName) {
    if (eventName == "OpenAnimFinished") {
        // Until this is set, taps count as hurrying and cannot close the screen.
        _buttonOpened = true;
    } else if (eventName == "ButtonCountdownFinished") {
        // The countdown and a tap close the screen in the same way but send different events,
        // which keeps the two apart in analytics.
        TL_AnalyticsUtility::SendEvent("UI_Button_WoNext", true);
        CloseScreen();
    }
}

void LevelEndWithAnimation::OnTapped(const engine::PointerEventData&) {
    if (_buttonOpened) {
        TL_AnalyticsUtility::SendEvent("UI_Button_Next", true);
        CloseScreen();
        return;
    }
    // Not open yet: the tap only hurries the animation on.
    _speedUp = true;
    for (LevelEndWithAnimationBar* bar : Bars()) bar->StopFill();
}

// Both ways in, the tap and the button's events, are unsubscribed here, so the screen closes once
// even if a tap and the countdown come close together.
void LevelEndWithAnimation::CloseScreen() {
    if (EasyInputManager* input = _easyInputManager.get())
        input->Selected.Unsubscribe(this, &LevelEndWithAnimation::OnTapped);
    SetTrigger("Close");
    if (engine::Animator* animator = _buttonAnimator.get()) animator->SetTrigger("Close");
    if (AnimEventTriggerDetector* events = _buttonAnimatorEvent.get())
        events->AnimEventOccured.Unsubscribe(this, &LevelEndWithAnimation::OnButtonEvent);
    // The transition effect belongs to a success; a failed level closes without it.
    if (_parameters.IsSuccessful)
        if (UIManager* ui = contracts::MainSceneUI())
            ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
}

// Returns the bars that are assigned, so callers can loop without null checks.
std::vector<LevelEndWithAnimationBar*> LevelEndWithAnimation::Bars() const {
    std::vector<LevelEndWithAnimationBar*> bars;
    for (const auto* bar : {&_brain, &_muscle, &_charisma})
        if (LevelEndWithAnimationBar* b = bar->get()) bars.push_back(b);
    return bars;
}

int LevelEndWithAnimation::TodayIndex() const {
    // The day wraps with the cycle: the level index equal to kDaysInCycle is day 0 again.
    return LevelManager::Session().CurrentLevelIndex() % kDaysInCycle;
}

}  // namespace game
