/*
 * Drives one patient as a chain of callbacks. Init prepares or resumes the state and a tap starts
 * the next stage; a stage then goes from the issue to a choice in OnButtonClicked, to the answer
 * and to the slider, whose closing calls SetCurrentStage to report, store and move on. When no
 * stage is left, the decision controller takes over and FinishGame ends the patient.
 * _currentOrder, _currentStage and _lastButtonContainer describe the running stage, so it must be
 * reported and stored before NextStage runs. Delayed steps hold a Ref to the manager, which may be
 * gone by then.
 */
#include "minigames/patientdialog/patient_level_manager.h"

#include <algorithm>
#include <numeric>

#include "core/contracts/screens.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mgs_bridge.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
const GameDataClass* StoredData() {
    return GameDataManager::GameData();
}
}  // namespace

// Null for order 0, before the first stage, and past the last one, because stage numbers start at
// 1. NextStage relies on the second case to detect the end.
Stage* PatientLevelManager::GetCurrentStage() {
    return _stageContainer ? _stageContainer->GetStage(_currentOrder) : nullptr;
}

int PatientLevelManager::TotalResults() const {
    return std::accumulate(_stageResults.begin(), _stageResults.end(), 0);
}

void PatientLevelManager::SetCameraTrigger(const char* trigger) {
    if (_camAnimator) _camAnimator->SetTrigger(trigger);
}

// Can be called again: an authored or already placed board is returned as it is. The type is
// written with game:: because the member of the same name hides it inside this class.
game::LeaderboardManager* PatientLevelManager::PlaceLeaderboard() {
    if (!LeaderboardManager && _leaderboardSlot)
        LeaderboardManager = game::LeaderboardManager::InstantiateTemplate(_leaderboardSlot->transform());
    return LeaderboardManager.get();
}

void PatientLevelManager::Init(std::vector<int> stageResults) {
    _camAnimator = Camera ? Camera->gameObject()->GetComponent<engine::Animator>() : nullptr;
    // Has to run before a carry is loaded, since it numbers the stages and builds the shared
    // options that LoadTransferButton looks up.
    if (_stageContainer) _stageContainer->Init();

    const GameDataClass* stored = StoredData();
    if (!stageResults.empty()) {
        // The count of results is the number of the last rated stage. With {4, 2} the order
        // becomes 2, a stored carry goes from stage 2 into stage 3, and the first tap opens stage
        // 3. LoadTransferButton reads the order, so it must be set first.
        _currentOrder = static_cast<int>(stageResults.size());
        _stageResults = stageResults;
        if (_progressBehaviour) _progressBehaviour->ProgressTargetStage(_currentOrder);
        const int carried = stored ? stored->ButtonTransform() : -1;
        if (carried == 0 || carried == 1) LoadTransferButton(carried);
    }

    if (_tapToStart) _tapToStart->HandleTapToStart(stored ? stored->FirstStage() : -1);
    if (_patientBehaviour) _patientBehaviour->PlayAnim(AnimTrigger::Idle);
    if (_sliderController)
        if (GenericInputHandler* input = _sliderController->GetGenericInputHandler())
            input->OnSelect.Subscribe(this, &PatientLevelManager::TapToStart);
    if (MGSBridge* bridge = MGSBridge::Instance())
        bridge->OnReturnMainScene.Subscribe(this, &PatientLevelManager::OnReturnedFromMinigame);
    for (const auto& button : _dialogButtonHandlers)
        if (button) button->OnButtonClick.Subscribe(this, &PatientLevelManager::OnButtonClicked);
    if (_decisionStageController)
        _decisionStageController->OnDecisionCompleted.Subscribe(this, &PatientLevelManager::FinishGame);
}

// Unsubscribes itself because the input comes from the rating slider's controller, and a later
// touch there must not run the start again.
void PatientLevelManager::TapToStart(const engine::PointerEventData&) {
    if (_sliderController)
        if (GenericInputHandler* input = _sliderController->GetGenericInputHandler())
            input->OnSelect.Unsubscribe(this, &PatientLevelManager::TapToStart);
    if (_tapToStart) _tapToStart->PlayAnim("Exit");
    SetCurrentStage();
    if (_patientBehaviour) _patientBehaviour->PlayAnim(AnimTrigger::Intro);
}

void PatientLevelManager::SetCurrentStage() {
    if (_currentOrder > 0) {
        // Null right after a resume, when no option has been chosen in this run: the last stage is
        // then neither reported nor stored a second time.
        if (_lastButtonContainer) {
            AnalyticsParameters parameters;
            if (_lastButtonContainer->isContainingMiniGame) {
                parameters.Set("Contained_Minigame_Type",
                               MiniGameTypeName(_lastButtonContainer->miniGameType));
                parameters.Set("Contained_Minigame_Level", _lastButtonContainer->levelIndex);
            } else {
                parameters.Set("Contained_Minigame_Type", std::string("N/A"));
                parameters.Set("Contained_Minigame_Level", std::string("N/A"));
            }
            // The index is valid because OnSliderDecisionComplete adds one rating per stage before
            // coming here, which keeps the list as long as _currentOrder; in stage 3 the index is
            // 2.
            const int rating = _stageResults[static_cast<std::size_t>(_currentOrder - 1)];
            parameters.Set("Stage_Slider_Result", rating);
            OnStageCompleted.Raise(true, _currentOrder, parameters);
            StoreStageResult(rating);
        }
        if (_patientBehaviour) _patientBehaviour->PlayAnim(AnimTrigger::Talk);
    }
    NextStage();
}

void PatientLevelManager::StoreStageResult(int rating) {
    // A resumed patient re-applies the carry stored beside its last stored rating to that stage, so
    // the two are stored together, and only for the stages whose ratings are stored: a later stage's
    // carry would be applied to the wrong stage.
    engine::PrefsTransaction commit;
    if (GameDataManager::IsStoredStage(_currentOrder)) {
        GameDataManager::SetStageKeys(_currentOrder, rating);
        SaveTransferButton();
    }
    // SaveTransferButton clears this as well; clearing it here covers stages that are not stored,
    // so an old carry does not linger into a later stage.
    _currentTransferButton = nullptr;
}

void PatientLevelManager::NextStage() {
    ++_currentOrder;
    Stage* stage = GetCurrentStage();
    // The order is now one above the stage count, so with three stages the classification is
    // reported as number 4. Clearing _currentStage makes OnButtonClicked ignore further presses.
    if (!stage) {
        _currentStage = nullptr;
        if (_decisionStageController) _decisionStageController->Init(_stageResults);
        return;
    }
    _currentStage = stage;
    if (!_patientBehaviour) {
        InitButtons(stage->options, 0);
        return;
    }
    engine::Ref<PatientLevelManager> self(this);
    // The options go up from this callback; until then _isWaitingForChoice stays false and presses
    // are dropped.
    _patientBehaviour->StateIssue(*stage, [self, stage] {
        if (PatientLevelManager* level = self.get()) level->InitButtons(stage->options, 0);
    });
}

void PatientLevelManager::InitButtons(const std::vector<ButtonRef>& buttonContainers, float delay) {
    for (std::size_t i = 0; i < _dialogButtonHandlers.size() && i < buttonContainers.size(); ++i)
        if (DialogButtonHandler* button = _dialogButtonHandlers[i].get())
            button->SetCurrentInfo(buttonContainers[i]);
    for (const auto& button : _dialogButtonHandlers)
        if (button) button->Activate(delay);
    _isWaitingForChoice = true;
}

void PatientLevelManager::DisposeButtons(std::function<void()> onComplete) {
    for (const auto& button : _dialogButtonHandlers)
        if (button) button->Dispose(kButtonDisposeTime);
    // Uses the same time as the buttons' own disposal, so new options are set when the old ones
    // are due to be gone. An empty function schedules nothing.
    if (onComplete) engine::Tween::DelayedCall(gameObject(), kButtonDisposeTime, std::move(onComplete));
}

void PatientLevelManager::OnButtonClicked(const ButtonRef& container) {
    // A second button released after the first and pressed before the set was disposed reaches
    // here as well: a stage takes one choice.
    if (!_isWaitingForChoice || !container || !_currentStage) return;
    _isWaitingForChoice = false;
    _lastButtonContainer = container;
    engine::Ref<PatientLevelManager> self(this);
    // Tested before the figure flag, so an option with both set plays its mini-game.
    if (container->isContainingMiniGame) {
        DisposeButtons({});
        OnBeforeLoadMinigame();
        const MiniGameTypes type = container->miniGameType;
        const int levelIndex = container->levelIndex;
        engine::Tween::DelayedCall(gameObject(), kMiniGameLoadDelay, [self, type, levelIndex] {
            PatientLevelManager* level = self.get();
            if (!level) return;
            if (MGSBridge* bridge = MGSBridge::Instance()) {
                bridge->LoadLevel(type, levelIndex, false);
                return;
            }
            engine::Debug::LogError("PatientLevelManager: no inner-game bridge in the scene; the option of " +
                                    MiniGameTypeName(type) + " is answered as a lost inner game");
            // Answering as a loss lets the stage go on to the patient's reply instead of waiting
            // for a return that cannot come.
            level->OnReturnedFromMinigame(false);
        });
        return;
    }
    if (container->isLeadingToFigure) {
        DisposeButtons([self, container] {
            PatientLevelManager* level = self.get();
            if (!level || !level->_currentStage) return;
            Stage& stage = *level->_currentStage;
            // Figures are a second choice within the same stage: InitButtons opens the waiting
            // flag again and the next press comes back through OnButtonClicked. An option carried
            // in from an earlier stage shows the figures it brought along.
            const std::vector<ButtonRef> figures =
                container->IsLoaded ? stage.manipulateInfoTransfer.shared : stage.manipulateInfo.shared;
            // Must come before ManipulateButtons, because it searches the stage's own options,
            // which the figures then replace.
            level->StageManipulation();
            level->InitButtons(figures, 0);
            if (level->_stageContainer) level->_stageContainer->ManipulateButtons(stage.StageID, figures);
        });
        return;
    }
    DisposeButtons({});
    if (_patientBehaviour)
        _patientBehaviour->OnInteraction(
            container,
            [self] {
                if (PatientLevelManager* level = self.get()) level->OpenSlider();
            },
            true);
}

void PatientLevelManager::OnBeforeLoadMinigame() {
    StageManipulation();
    if (_patientBehaviour) {
        _patientBehaviour->TextAnim(false);
        _patientBehaviour->PlayAnim(AnimTrigger::Enter);
    }
    SetCameraTrigger("Enter");
}

void PatientLevelManager::StageManipulation() {
    if (!_lastButtonContainer || !_currentStage) return;
    // The pick is marked first so that the search passes over it; the first option still
    // unselected is carried on. With options A and B and A chosen, B moves to the next stage.
    _lastButtonContainer->SetSelected();
    const auto& options = _currentStage->options;
    auto it =
        std::find_if(options.begin(), options.end(), [](const ButtonRef& o) { return o && !o->IsSelected; });
    _currentTransferButton = it == options.end() ? nullptr : *it;
    if (!_currentTransferButton) return;
    if (_stageContainer) _stageContainer->SetNextStageButtons(_currentStage->StageID, _currentTransferButton);
}

// Works on _currentStage, so it must run while that is still the rated stage.
void PatientLevelManager::SaveTransferButton() {
    if (_currentTransferButton && _currentStage) {
        const auto& options = _currentStage->options;
        auto it = std::find(options.begin(), options.end(), _currentTransferButton);
        GameDataManager::SetButtonTransformKey(it == options.end() ? -1
                                                                   : static_cast<int>(it - options.begin()));
    } else {
        GameDataManager::ResetButtonTransformKey();
    }
    _currentTransferButton = nullptr;
}

void PatientLevelManager::LoadTransferButton(int isRight) {
    Stage* stage = GetCurrentStage();
    if (!stage || isRight < 0 || static_cast<std::size_t>(isRight) >= stage->options.size()) return;
    const ButtonRef& option = stage->options[static_cast<std::size_t>(isRight)];
    if (_stageContainer) _stageContainer->SetNextStageButtons(stage->StageID, option);
}

// Also called directly, with false, when there is no bridge. A win and a loss both lead to the
// slider; the result only changes what OnInteraction is told.
void PatientLevelManager::OnReturnedFromMinigame(bool isSuccess) {
    if (_tapToStart) _tapToStart->gameObject()->SetActive(false);
    contracts::OnMiniGameStartedWithHideRestartOption();
    contracts::OpenHideableObjects();
    if (_patientBehaviour) _patientBehaviour->PlayAnim(AnimTrigger::Exit);
    SetCameraTrigger("Exit");
    engine::Ref<PatientLevelManager> self(this);
    engine::Tween::DelayedCall(gameObject(), kAnswerAfterMiniGameDelay, [self, isSuccess] {
        PatientLevelManager* level = self.get();
        if (!level || !level->_patientBehaviour) return;
        level->_patientBehaviour->OnInteraction(
            level->_lastButtonContainer,
            [self] {
                if (PatientLevelManager* l = self.get()) l->OpenSlider();
            },
            isSuccess);
    });
}

void PatientLevelManager::OpenSlider() {
    if (!_sliderController) return;
    _sliderController->Open();
    // Added at each opening and removed in the handler, so one opening yields one rating.
    _sliderController->OnSliderDecisionCompleted.Subscribe(this,
                                                           &PatientLevelManager::OnSliderDecisionComplete);
}

void PatientLevelManager::OnSliderDecisionComplete(int value) {
    _sliderController->OnSliderDecisionCompleted.Unsubscribe(this,
                                                             &PatientLevelManager::OnSliderDecisionComplete);
    _stageResults.push_back(value);
    if (_progressBehaviour) _progressBehaviour->ProgressCurrentStage({});
    engine::Ref<PatientLevelManager> self(this);
    // The next stage waits for the slider to close; the rating is already in _stageResults by
    // then, as SetCurrentStage needs it.
    _sliderController->Close([self] {
        if (PatientLevelManager* level = self.get()) level->SetCurrentStage();
    });
}

void PatientLevelManager::FinishGame(bool isWin, Decision decision) {
    // Raised before Finished, because the mini-game manager drops its stage listener once
    // OnFinished arrives. The classification has no slider rating, so the parameters hold none.
    OnStageCompleted.Raise(true, _currentOrder,
                           AnalyticsParameters{{"Contained_Minigame_Type", std::string("N/A")},
                                               {"Contained_Minigame_Level", std::string("N/A")}});
    if (_patientBehaviour) {
        _patientBehaviour->TextAnim(false);
        AnimTrigger reaction = isWin ? AnimTrigger::Finish_Normal : AnimTrigger::Finish_Wrong;
        // This decision overrides both reactions, whether or not it was right.
        if (decision == Decision::Asylum) reaction = AnimTrigger::Finish_Crazy;
        _patientBehaviour->PlayAnim(reaction);
    }
    engine::Ref<PatientLevelManager> self(this);
    const bool animated = _progressBehaviour && _progressBehaviour->ProgressCurrentStage([self, isWin] {
        if (PatientLevelManager* level = self.get()) level->Finished(isWin);
    });
    if (animated) return;
    // The finish waits for the classification bar's colour; without a bar it would wait for ever.
    engine::Debug::LogError("PatientLevelManager '" + gameObject()->name() +
                            "': no progress bar is left for the classification; the patient finishes "
                            "without it");
    Finished(isWin);
}

void PatientLevelManager::Finished(bool isWin) {
    // Button, bridge and tap events are cut before the listeners hear of the end, so none of them
    // can reach this patient while it is being finished.
    Dispose();
    OnFinished.Raise(isWin, TotalResults());
}

// The counterpart of Init: whatever is subscribed there needs its removal here. The slider's
// rating handler is absent because it removes itself after each rating.
void PatientLevelManager::Dispose() {
    if (MGSBridge* bridge = MGSBridge::Instance())
        bridge->OnReturnMainScene.Unsubscribe(this, &PatientLevelManager::OnReturnedFromMinigame);
    for (const auto& button : _dialogButtonHandlers)
        if (button) button->OnButtonClick.Unsubscribe(this, &PatientLevelManager::OnButtonClicked);
    if (_decisionStageController)
        _decisionStageController->OnDecisionCompleted.Unsubscribe(this, &PatientLevelManager::FinishGame);
    if (_sliderController)
        if (GenericInputHandler* input = _sliderController->GetGenericInputHandler())
            input->OnSelect.Unsubscribe(this, &PatientLevelManager::TapToStart);
}

}  // namespace game
