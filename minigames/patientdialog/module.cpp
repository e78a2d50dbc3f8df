#include "engine/core/modules.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"

// The patient dialogue's component types (its leaderboard's included), which its templates name.
ENGINE_MODULE_INSTALLER(minigames_patientdialog) {
    game::RegisterPatientDialogTypes();
}
