/*
 * Keeps a patient's stages and moves options from one to the next. Init builds the runtime option
 * lists and the number lookup that the other stage methods use, so it comes first. Options are
 * shared records: one carried into a later stage is the same object there, with its flags and
 * answer text.
 */
#include "minigames/patientdialog/patient_stage_container.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"

namespace game {

namespace {
// Copies each record, so changes made in play, such as to IsLoaded or patientAnswer, do not reach
// the authored lists.
std::vector<ButtonRef> Share(const std::vector<ButtonContainer>& authored) {
    std::vector<ButtonRef> out;
    out.reserve(authored.size());
    for (const ButtonContainer& option : authored) out.push_back(std::make_shared<ButtonContainer>(option));
    return out;
}
}  // namespace

void PatientStageContainer::Init() {
    _stageDict.clear();
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        Stage& stage = _stages[i];
        stage.StageID = static_cast<int>(i) + 1;
        stage.options = Share(stage.buttons);
        stage.manipulateInfo.shared = Share(stage.manipulateInfo.containers);
        stage.manipulateInfoTransfer.shared = Share(stage.manipulateInfoTransfer.containers);
        // Points into _stages, so that vector must not be resized after Init.
        _stageDict[stage.StageID] = &stage;
    }
}

Stage* PatientStageContainer::GetStage(int id) {
    auto it = _stageDict.find(id);
    return it == _stageDict.end() ? nullptr : it->second;
}

void PatientStageContainer::SetNextStageButtons(int currentStageID, const ButtonRef& container) {
    if (!container) return;
    // An option already loaded came into this stage as a carry: its figures are the ones it was
    // carried with, not this stage's own.
    const bool carriedIn = container->IsLoaded;
    container->IsLoaded = true;
    Stage* next = GetStage(currentStageID + 1);
    if (!next || next->options.empty()) return;
    if (container->isLeadingToFigure) {
        next->options[0] = container;
        if (Stage* current = GetStage(currentStageID))
            next->manipulateInfoTransfer.shared =
                carriedIn ? current->manipulateInfoTransfer.shared : current->manipulateInfo.shared;
        return;
    }
    // Unless the option brings its own answer, it takes that of the option it replaces. The text
    // is copied before the slot is overwritten, which may release the old record.
    std::string answer =
        container->shouldManipulatePatientAnswer ? container->patientAnswer : next->options[0]->patientAnswer;
    next->options[0] = container;
    container->patientAnswer = std::move(answer);
}

void PatientStageContainer::ManipulateButtons(int stageID, const std::vector<ButtonRef>& containers) {
    Stage* stage = GetStage(stageID);
    if (!stage) return;
    // Two figures for three options replace the first two and leave the third.
    const std::size_t count = std::min(stage->options.size(), containers.size());
    for (std::size_t i = 0; i < count; ++i) stage->options[i] = containers[i];
}

void PatientStageContainer::SetActiveChooseFigureText(bool isActive) {
    engine::GameObject* caption = _chooseFigureText.get();
    if (!caption) return;
    constexpr float kTime = 0.15f;
    if (isActive) {
        caption->SetActive(true);
        engine::Tween::Scale(caption, glm::vec3(1), kTime);
        return;
    }
    // The caption is switched off only after shrinking, or the animation would not be seen.
    engine::Ref<engine::GameObject> ref(caption);
    engine::Tween::Scale(caption, glm::vec3(0), kTime).SetOnComplete([ref] {
        if (auto* c = ref.get()) c->SetActive(false);
    });
}

}  // namespace game
