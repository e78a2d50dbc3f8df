#pragma once
// The level root of one patient: runs the stages (the patient states an issue, the player picks an
// option, the patient answers, directly or after an inner mini-game, and the player rates the answer),
// reports and stores each rated stage, carries options between stages, and ends with the
// classification and the patient's reaction.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "minigames/patientdialog/decision_stage_controller.h"
#include "minigames/patientdialog/dialog_button_handler.h"
#include "minigames/patientdialog/leaderboard_manager.h"
#include "minigames/patientdialog/patient_behaviour.h"
#include "minigames/patientdialog/patient_stage_container.h"
#include "minigames/patientdialog/slider_controller.h"
#include "minigames/patientdialog/stage_progress_behaviour.h"
#include "minigames/patientdialog/tap_to_start_interaction_controller.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

class PatientLevelManager : public engine::Behaviour {
  public:
    // (isWin, totalPoints)
    engine::Event<bool, int> OnFinished;
    // (isSuccess, stage number, parameters)
    engine::Event<bool, int, const AnalyticsParameters&> OnStageCompleted;

    // Authored.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<PatientStageContainer> _stageContainer;
    std::vector<engine::Ref<DialogButtonHandler>> _dialogButtonHandlers;
    engine::Ref<PatientBehaviour> _patientBehaviour;
    engine::Ref<SliderController> _sliderController;
    engine::Ref<StageProgressBehaviour> _progressBehaviour;
    engine::Ref<DecisionStageController> _decisionStageController;
    engine::Ref<TapToStartInteractionController> _tapToStart;  // may be absent
    // The therapist leaderboard; when not authored, the board's template is placed under the slot.
    engine::Ref<game::LeaderboardManager> LeaderboardManager;
    engine::Ref<engine::GameObject> _leaderboardSlot;

    static constexpr float kMiniGameLoadDelay = 1;
    static constexpr float kAnswerAfterMiniGameDelay = 1;
    static constexpr float kButtonDisposeTime = 0.15f;

    // Places the board's template under the slot when no board is authored; the board or null.
    game::LeaderboardManager* PlaceLeaderboard();
    void Init(std::vector<int> stageResults);
    void TapToStart(const engine::PointerEventData& data);
    void SetCurrentStage();
    void NextStage();
    void OnReturnedFromMinigame(bool isSuccess);
    void Dispose();

    void OnButtonClicked(const ButtonRef& container);
    void OnBeforeLoadMinigame();
    void StageManipulation();
    void InitButtons(const std::vector<ButtonRef>& buttonContainers, float delay);
    void DisposeButtons(std::function<void()> onComplete);
    // Stores the index of the option carried out of the running stage (-1 for none); called with the
    // stage's stored rating.
    void SaveTransferButton();
    void LoadTransferButton(int isRight);

    void OpenSlider();
    void OnSliderDecisionComplete(int value);
    void FinishGame(bool isWin, Decision decision);

    int GetCurrentStageIndex() const { return _currentOrder; }
    Stage* GetCurrentStage();
    const std::vector<int>& StageResults() const { return _stageResults; }
    int TotalResults() const;
    const ButtonRef& LastButtonContainer() const { return _lastButtonContainer; }
    // Whether the option buttons show a stage's (or figure list's) options and wait for a choice.
    bool IsWaitingForChoice() const { return _isWaitingForChoice; }

  private:
    void SetCameraTrigger(const char* trigger);
    // Stores the rated stage's result and the option carried out of it, as one write.
    void StoreStageResult(int rating);
    void Finished(bool isWin);

    engine::Ref<engine::Animator> _camAnimator;
    Stage* _currentStage = nullptr;
    std::vector<int> _stageResults;
    ButtonRef _lastButtonContainer;
    ButtonRef _currentTransferButton;
    int _currentOrder = 0;
    bool _isWaitingForChoice = false;
};

}  // namespace game
