/*
 * Steps a level-end screen through its animations: Initialize starts the opening, the end of the
 * opening triggers the closing, and the end of the closing closes the popup. The level-complete
 * variant adds a transition and the level number.
 */
#include "screens/level_end/level_end_popup_variant_ui.h"

#include <fmt/format.h>

#include "core/contracts/main_scene.h"
#include "core/data/game_config.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/text.h"

namespace game {

void LevelEndPopupVariantUI::Initialize(const std::any&) {
    // Subscribed before the trigger, so that no event of the opening animation is missed.
    SubscribeToAnimEvents();
    SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void LevelEndPopupVariantUI::OnAnimEventOccured(const std::string& eventName) {
    if (eventName == "OnEnableFinished") {
        SetTrigger("Close");
    } else if (eventName == "OnDisableFinished") {
        // Unsubscribes first, because closing the popup leads to this screen being destroyed.
        UnsubscribeFromAnimEvents();
        CloseCurrentPopup();
    }
}

void LevelEndPopupVariantUI::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(trigger);
}

void LevelEndPopupVariantUI::SubscribeToAnimEvents() {
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Subscribe(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
}

void LevelEndPopupVariantUI::UnsubscribeFromAnimEvents() {
    if (AnimEventTriggerDetector* detector = _animEventTriggerDetector.get())
        detector->AnimEventOccured.Unsubscribe(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
}

void LevelEndPopupVariantUI::CloseCurrentPopup() {
    if (UIManager* ui = contracts::MainSceneUI()) ui->CloseCurrentPopup();
}

void LevelCompletePopupUIVariant::Initialize(const std::any& parameters) {
    LevelEndPopupVariantUI::Initialize(parameters);
    if (UIManager* ui = contracts::MainSceneUI())
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    // Appends to the text already there, which works because the popup instantiates a fresh
    // variant at each opening: "Level" at index 4 becomes "Level 5".
    if (engine::Text* text = _levelText.get())
        text->SetText(text->text() + fmt::format(" {0}", LevelManager::Session().CurrentLevelIndex() + 1));
}

}  // namespace game
