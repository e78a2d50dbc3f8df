/*
 * Runs one ear-hear level from placement to finish. Init replaces any earlier level, resets the
 * progress and hands control to the character after a delay. Collected items are then counted
 * until the exit opens, and FinishGame plays the ending and raises OnFinish later. Init must
 * succeed first, since it supplies the level, the player and the total the other methods use.
 */
#include "minigames/earhear/ear_hear_controller.h"

#include "core/haptics/vibration_manager.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "minigames/framework/level_variant.h"

namespace game::earhear {

namespace {
struct EarHearStatics {
    engine::Ref<Controller> instance;
};
}  // namespace

// Gives null until the first Init, which is what publishes the controller here.
Controller* Controller::Instance() {
    return engine::StaticState<EarHearStatics>().instance.get();
}

bool Controller::Init(int levelIndex) {
    engine::StaticState<EarHearStatics>().instance = this;
    if (Level* previous = _currentLevel.get()) engine::Object::Destroy(previous->gameObject());
    // The level and progress are cleared before any step that can fail, so a failed Init leaves no
    // current level behind.
    _currentLevel = nullptr;
    _gameFinished = false;
    _collectedCounter = 0;
    const int variant = ChooseLevelVariant(levelIndex, static_cast<int>(_levels.size()));
    if (variant < 0) return false;
    const std::string& address = _levels[static_cast<std::size_t>(variant)].address;
    // Waiting here blocks until the template is loaded, which lets Init report success or failure
    // directly to its caller.
    auto level = engine::Addressables::LoadAssetAsync<engine::Template>(address).WaitForCompletion();
    if (level) _currentLevel = level->Instantiate<Level>(transform(), false);
    if (!_currentLevel) {
        engine::Debug::LogError(name() + ": the level '" + address + "' could not be placed");
        return false;
    }
    // The stick takes touches from the level's start on (the character follows once it has control).
    if (ModularDynamicJoystick* joystick = _joystick.get()) joystick->ActivateController();
    _playerController = _currentLevel->PlayerController();
    _totalCollectibleCount = static_cast<int>(_currentLevel->Collectibles().size());
    // The callback runs a second later, so it holds a Ref and looks up the controller and player
    // at that moment, skipping the call if either is null.
    engine::Ref<Controller> self(this);
    engine::Tween::DelayedCall(gameObject(), kControlDelay, [self] {
        Controller* controller = self.get();
        if (earhear::PlayerController* player = controller ? controller->_playerController.get() : nullptr)
            player->Control_Enabled();
    });
    return true;
}

void Controller::OnCollectibleCollected(Collectible& collected) {
    ++_collectedCounter;
    // The collectible's id doubles as the trigger name, so the two must match in the authored
    // data.
    if (engine::Animator* waves = _uiWavesAnimator.get()) waves->SetTrigger(collected.CollectibleId());
    // Equality is met by one pickup, so the exit is opened once: with three collectibles, on the
    // third.
    if (_collectedCounter == _totalCollectibleCount)
        if (Level* level = _currentLevel.get())
            if (earhear::ExitDoor* exit = level->ExitDoor()) exit->Open();
}

void Controller::OnDoorButtonClicked() {
    VibrationManager::Vibrate(engine::HapticType::Selection);
}

void Controller::FinishGame() {
    if (_gameFinished) return;
    // Set first, so a repeated call cannot replay the outro or schedule a second OnFinish.
    _gameFinished = true;
    if (engine::Animator* camera = _cameraAnimator.get()) camera->SetTrigger("Outro");
    if (earhear::PlayerController* player = _playerController.get()) {
        player->Control_Disabled();
        player->Anim_Finish();
    }
    VibrationManager::Vibrate(engine::HapticType::Success);
    engine::Ref<Controller> self(this);
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [self] {
        if (Controller* controller = self.get()) controller->OnFinish.Raise();
    });
}

}  // namespace game::earhear
