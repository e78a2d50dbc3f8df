#pragma once
// The stages of one patient, in play order, and the carrying of options between them.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "minigames/patientdialog/patient_types.h"

namespace game {

class PatientStageContainer : public engine::Behaviour {
  public:
    // Authored.
    std::vector<Stage> _stages;
    engine::Ref<engine::GameObject> _chooseFigureText;

    // Numbers the stages (position + 1) and makes their options shared records.
    void Init();
    // The stage with this number, or null.
    Stage* GetStage(int id);
    int StageCount() const { return static_cast<int>(_stages.size()); }

    // Marks a carried option loaded and puts it into the first slot of the stage after
    // `currentStageID`; a figure option takes its figures along.
    void SetNextStageButtons(int currentStageID, const ButtonRef& container);
    // The stage's option i becomes entry i of the list, for every i below its option count.
    void ManipulateButtons(int stageID, const std::vector<ButtonRef>& containers);
    void SetActiveChooseFigureText(bool isActive);

  private:
    std::map<int, Stage*> _stageDict;
};

}  // namespace game
