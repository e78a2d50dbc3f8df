/*
 * Moves play between the dialogue and an inner mini-game, in each direction through a snapshot
 * whose callback makes the actual change. LoadLevel notes the requested type and index, then its
 * callback disables the dialogue and asks the level flow for the inner level. ReturnToMainWorld
 * reports from those notes, and its callback ends the inner session, makes the dialogue current
 * and raises OnReturnMainScene. The static lookups find a bridge only after Initialize or
 * Manipulator_Initialize has stored it.
 */
#include "core/flow/mgs_bridge.h"

#include "core/contracts/main_scene.h"
#include "core/contracts/screens.h"
#include "core/data/game_data_manager.h"
#include "core/flow/dialog_mini_game_manager.h"
#include "core/flow/level_events.h"
#include "core/flow/mini_game_system_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

struct BridgeStatics {
    engine::Ref<MGSBridge> instance;
};

BridgeStatics& S() {
    return engine::StaticState<BridgeStatics>();
}

}  // namespace

bool MGSBridge::IsPatientDialogueUnfinished() {
    // Asked before Instance(), so with no current runtime the answer is false and the static state
    // is not touched.
    if (!engine::Runtime::TryCurrent()) return false;
    MGSBridge* bridge = Instance();
    DialogMiniGameManager* dialog = bridge ? bridge->DialogMinigameManager() : nullptr;
    return dialog && !dialog->IsFinished();
}

namespace {

void ShowPrimaryTransition() {
    if (UIManager* ui = contracts::MainSceneUI())
        ui->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
}

}  // namespace

MGSBridge* MGSBridge::Instance() {
    return S().instance.get();
}

DialogMiniGameManager* MGSBridge::DialogMinigameManager() const {
    return _dialogMinigameManager.get();
}
void MGSBridge::SetDialogMinigameManager(DialogMiniGameManager* dialog) {
    _dialogMinigameManager = dialog;
}

int MGSBridge::CurrentStageOrder() const {
    const DialogMiniGameManager* dialog = DialogMinigameManager();
    // -1 means there is no dialogue; both analytics events then carry it as their Stage_Index.
    return dialog ? dialog->CurrentStageOrder() : -1;
}

void MGSBridge::Initialize(engine::Behaviour* /*gameManager*/) {
    S().instance = this;
    // A missing camera is only logged: the bridge is already stored, and SnapCamera searches again
    // at the next snapshot.
    if (!SnapCamera())
        engine::Debug::LogError("MGSBridge: no snapshot camera authored or found under the orchestrator");
}

engine::Camera* MGSBridge::SnapCamera() {
    if (_snapCamera) return _snapCamera.get();
    MiniGameSystemManager* orchestrator = MiniGameSystemManager::S_MiniGameSystemManager();
    if (!orchestrator) orchestrator = engine::GameObject::FindObjectOfType<MiniGameSystemManager>(true);
    engine::Transform* child = orchestrator ? orchestrator->transform()->Find("SnapShotCamera") : nullptr;
    // A successful search is kept for later calls; a failed one stores null, so the next call
    // repeats it.
    _snapCamera = child ? child->gameObject()->GetComponent<engine::Camera>() : nullptr;
    return _snapCamera.get();
}

void MGSBridge::Manipulator_Initialize() {
    S().instance = this;
}

void MGSBridge::RestartLevel(MiniGameManager* currentMinigame, int levelIndex) {
    ILevelFlow* flow = LevelEvents::Flow();
    if (!currentMinigame || !flow) {
        engine::Debug::LogError("MGSBridge: RestartLevel needs the running inner game and the level flow");
        return;
    }
    flow->RestartLevelForCallableMGS(currentMinigame->GameType(), levelIndex);
}

void MGSBridge::MiniGameRelatedScore(int score) {
    GameDataManager::MGSBridgeSessionScore(score, {}, true);
}

void MGSBridge::NonMiniGameRelatedScore(int score) {
    GameDataManager::MGSBridgePermanentScore(score, {}, true);
}

void MGSBridge::EnableWorld() {
    DialogMiniGameManager* dialog = DialogMinigameManager();
    if (!dialog) return;
    // Reopens OnLevelEndPopupClosed for the level being resumed; without a dialogue the flag keeps
    // its value.
    _isLevelFinish = false;
    dialog->Enable();
}

void MGSBridge::DisableWorld() {
    if (DialogMiniGameManager* dialog = DialogMinigameManager()) dialog->Disable();
}

void MGSBridge::LoadLevel(MiniGameTypes type, int levelIndex, bool restarted) {
    AnalyticsParameters parameters{{"Inner_Minigame_Type", MiniGameTypeName(type)},
                                   {"Inner_Minigame_Level", levelIndex},
                                   {"Stage_Index", CurrentStageOrder()}};
    // Noted before the snapshot because a hand-back without a manager has no other source for the
    // type, and the index is always reported from here.
    _lastPlayedMinigameLevelIndex = levelIndex;
    _lastPlayedMinigameType = type;
    TL_AnalyticsUtility::SendEventWithParameters("UI_Button_Minigame_Choice", std::move(parameters), true);
    ShowPrimaryTransition();
    // The callback may run after this component is gone, so it holds a Ref and checks it instead
    // of capturing the raw pointer.
    engine::Ref<MGSBridge> self(this);
    auto load = [self, type, levelIndex, restarted] {
        MGSBridge* bridge = self.get();
        if (!bridge) return;
        bridge->DisableWorld();
        if (ILevelFlow* flow = LevelEvents::Flow()) {
            flow->LoadLevelForCallableMGS(type, levelIndex, restarted);
            return;
        }
        engine::Debug::LogError(
            "MGSBridge: no level flow to load the inner mini-game; handing back as a failure");
        // The dialogue was disabled just above, so stopping here would leave it that way. The null
        // manager means nothing is disposed of, and the hand-back enables the dialogue again and
        // raises false.
        bridge->ReturnToMainWorld(nullptr, false, true);
    };
    if (MiniGameSystemManager* orchestrator = MiniGameSystemManager::S_MiniGameSystemManager()) {
        orchestrator->Snapshot(SnapCamera(), false, std::move(load));
    } else {
        engine::Debug::LogError("MGSBridge: no mini-game orchestrator to take the snapshot");
        // Without a snapshot the change still happens, at once; load was not moved from on this
        // branch.
        load();
    }
}

void MGSBridge::ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool isSuccess,
                                  bool showTransition) {
    if (_handingBack) {
        engine::Debug::LogWarning("MGSBridge: a hand-back is already under way; this one is ignored");
        return;
    }
    // Null passes, as it stands for an inner game that never loaded. A late second call from an
    // inner game already handed back is refused: by then the dialogue is the current manager, so
    // the pointers differ.
    if (currentMinigameManager &&
        (currentMinigameManager != MiniGameSystemManager::CurrentMiniGameManager() ||
         currentMinigameManager == DialogMinigameManager())) {
        engine::Debug::LogWarning("MGSBridge: only the running inner game hands back; this one is ignored");
        return;
    }
    _handingBack = true;
    if (showTransition) ShowPrimaryTransition();
    contracts::OpenHideableObjects();
    if (!DialogMinigameManager())
        SetDialogMinigameManager(engine::GameObject::FindObjectOfType<DialogMiniGameManager>(true));
    if (DialogMiniGameManager* dialog = DialogMinigameManager())
        MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*dialog);
    const MiniGameTypes innerType =
        currentMinigameManager ? currentMinigameManager->GameType() : _lastPlayedMinigameType;
    TL_AnalyticsUtility::SendEventWithParameters("GD_Minigame_End",
                                                 {{"Inner_Minigame_Type", MiniGameTypeName(innerType)},
                                                  {"Inner_Minigame_Level", _lastPlayedMinigameLevelIndex},
                                                  {"Stage_Index", CurrentStageOrder()}},
                                                 true);
    engine::Ref<MGSBridge> self(this);
    // Only this fact is carried into the callback, not the manager pointer, which might no longer
    // be valid by then.
    const bool innerGameRan = currentMinigameManager != nullptr;
    auto handBack = [self, innerGameRan, isSuccess] {
        MGSBridge* bridge = self.get();
        if (!bridge) return;
        // Cleared before the listeners run, so an inner game started from OnReturnMainScene can
        // hand back in its turn.
        bridge->_handingBack = false;
        MiniGameSystemManager* orchestrator = MiniGameSystemManager::S_MiniGameSystemManager();
        ILevelFlow* flow = LevelEvents::Flow();
        // One branch at most runs: an inner game that ran is disposed of by the orchestrator,
        // while a failed load, or a missing orchestrator, has the level flow complete the session
        // directly.
        if (innerGameRan && orchestrator) {
            orchestrator->DisposeInnerMinigame(true, true);
        } else if (flow) {
            flow->LevelSessionCompletedForCallableMGS();
        }
        DialogMiniGameManager* dialog = bridge->DialogMinigameManager();
        MiniGameSystemManager::SetCurrentMiniGameManager(dialog);
        if (flow) flow->SetPrivateSessionData(dialog);
        bridge->EnableWorld();
        // Raised last, so listeners find the dialogue already current, with its session data set
        // and enabled.
        bridge->OnReturnMainScene.Raise(isSuccess);
    };
    if (MiniGameSystemManager* orchestrator = MiniGameSystemManager::S_MiniGameSystemManager()) {
        orchestrator->Snapshot(SnapCamera(), false, std::move(handBack));
    } else {
        engine::Debug::LogError("MGSBridge: no mini-game orchestrator to take the snapshot");
        handBack();
    }
}

void MGSBridge::OnLevelEndPopupClosed() {
    // The flag is true only while LoadNextLevel runs below, so a close arriving during that call
    // cannot advance a second level.
    if (_isLevelFinish) return;
    ILevelFlow* flow = LevelEvents::Flow();
    if (!flow) {
        engine::Debug::LogError("MGSBridge: no level flow to load the next level");
        return;
    }
    DialogMiniGameManager* dialog = DialogMinigameManager();
    if (!dialog) {
        flow->LoadNextLevel();
        return;
    }
    // With the dialogue still unfinished, closing the popup changes nothing and the level goes on.
    if (!dialog->IsFinished()) return;
    _isLevelFinish = true;
    engine::Object::Destroy(dialog->gameObject());
    flow->LoadNextLevel();
    _isLevelFinish = false;
}

}  // namespace game
