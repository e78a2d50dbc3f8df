#pragma once
// The authored records of a patient: its stages, the options offered in them, the progress bars and
// the classification's bands, with the enumerations that the patient's flow passes around.
#include <memory>
#include <string>
#include <vector>

#include "core/data/game_types.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/reflect/asset_address.h"
#include "engine/ui/graphic.h"

namespace game {

// The value's name is the animator trigger that is set.
enum class AnimTrigger {
    Idle = 0,
    Talk,
    Draw,
    Finish_Crazy,
    Finish_Wrong,
    Finish_Normal,
    Intro,
    Enter,
    Exit
};
enum class Decision { Sane = 0, Asylum = 1, Pill = 2 };

std::string AnimTriggerName(AnimTrigger trigger);
std::string DecisionName(Decision decision);

// One option of a stage.
struct ButtonContainer {
    bool isLeadingToFigure = false;
    bool isContainingMiniGame = false;
    MiniGameTypes miniGameType = MiniGameTypes::Tinder;
    int levelIndex = 0;
    // Carried into the next stage: true keeps its own answer, false takes the replaced option's.
    bool shouldManipulatePatientAnswer = false;
    bool isButtonText = true;
    bool isPatientText = true;
    std::string buttonText;
    std::string patientAnswer;
    engine::SpriteName buttonSprite;
    engine::SpriteName patientSprite;
    bool isPatientHaveAlternativeAnswer = false;
    engine::SpriteName alternativePatientSprite;
    std::string alternativePatientText;
    float PatientSpeechBalloonKey1 = 14;
    float PatientSpeechBalloonKey2 = 0;

    bool IsSelected = false;  // run time: taken in this patient
    bool IsLoaded = false;    // run time: carried into a later stage

    void SetSelected() { IsSelected = true; }
};

// An option as the stages hold it at run time: one record may sit in several stages' lists.
using ButtonRef = std::shared_ptr<ButtonContainer>;

struct StageManipulateInfo {
    std::vector<ButtonContainer> containers;  // authored
    std::vector<ButtonRef> shared;            // run time: `containers` as shared records
};

struct Stage {
    std::vector<ButtonContainer> buttons;  // authored
    std::string PatientIssue;
    float patientIssueSpeechKey1 = 14;
    float patientIssueSpeechKey2 = 0;
    StageManipulateInfo manipulateInfo;
    StageManipulateInfo manipulateInfoTransfer;
    int StageID = 0;  // run time: position in the stage list plus 1

    std::vector<ButtonRef> options;  // run time: `buttons` as shared records, changed by carrying
};

struct Bar {
    engine::Ref<engine::GameObject> barParent;
    engine::Ref<engine::Image> barImage;
};

// Upper bounds of the three bands, ascending.
struct DecisionEdges {
    int saneEdge = 5;
    int pillEdge = 10;
    int asylumEdge = 15;
};

struct GradientKey {
    float time = 0;
    engine::Color color = engine::Color::white();
};

// Colours over 0..1, linear between authored keys (sorted by time); white without keys.
struct ColorGradient {
    std::vector<GradientKey> keys;
    engine::Color Evaluate(float t) const;
};

void RegisterPatientRecordTypes();

}  // namespace game
