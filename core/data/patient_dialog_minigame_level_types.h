#pragma once
// Names the patient variants of the patient-dialogue game's authored level list. Carries no data.
#include "engine/core/component.h"

namespace game {

class PatientDialogMinigameLevelTypes : public engine::Behaviour {
  public:
    enum class PatientDialogLevelTypes {
        Level_OldMan = 0,
        Level_Fireman = 1,
        Level_BasketballPlayer = 2,
        Level_Astronaut = 3,
        Level_Child = 4,
        Level_ObeseWoman = 5,
        Level_Nerd = 6,
        Level_Pirate = 7,
    };
};

}  // namespace game
