/*
 * Decides when the tutorial hand may be seen and passes movements to the hand overlay. Its static
 * operations share one state block, which holds nothing to show until Initialize has run and a
 * level that allows the hand calls ShowHand. HideHand marks the hand as finished and ShowHand
 * clears that mark, which decides whether RestartTutorialHand may replay the last movement.
 */
#include "screens/tutorial/tutorial_manager.h"

#include "core/contracts/listener_order.h"
#include "core/contracts/main_scene.h"
#include "core/contracts/screens.h"
#include "core/contracts/service.h"
#include "core/data/game_config.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/core/runtime.h"
#include "screens/tutorial/tutorial_hand_overlay_ui.h"

namespace game {

namespace {

struct TutorialManagerStatics {
    engine::Ref<TutorialManager> instance;
    bool isInitialized = false;
    bool isAlreadyFinished = false;
    std::optional<TutorialManager::HandMovementData> lastHand;
};
TutorialManagerStatics& S() {
    return engine::StaticState<TutorialManagerStatics>();
}

// The orchestration and the level flow hide and replay the hand without seeing this module.
}  // namespace

void ConnectTutorialHooks() {
    // Both hooks may fire before Initialize: HideHand then returns at once, and a restart finds no
    // last movement.
    contracts::HideTutorialHand().Subscribe([] { TutorialManager::HideHand(); });
    contracts::RestartTutorialHand().Subscribe([] { TutorialManager::RestartTutorialHand(); });
}

namespace {

bool LevelHasTutorialHand() {
    return GameConfig::CanGameTutorialHand(LevelManager::Session().GameType());
}

}  // namespace

TutorialHandOverlayUI* TutorialManager::Overlay() {
    UIManager* ui = contracts::MainSceneUI();
    return ui ? ui->GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI) : nullptr;
}

void TutorialManager::Awake() {
    // The boot object names its tutorial manager through this.
    contracts::Service<TutorialManager>::Provide(this);
    // Waits for the managers' start, at the tutorial's place in the order, instead of initialising
    // in Awake.
    contracts::ManagersStarting().Subscribe(
        contracts::order::kTutorialStarts, [this] { Initialize(); }, this);
}

void TutorialManager::OnDestroy() {
    contracts::Service<TutorialManager>::Withdraw(this);
}

void TutorialManager::Initialize() {
    S().instance = this;
    if (UIManager* ui = contracts::MainSceneUI()) ui->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    LevelManager::LevelSessionStarted().Subscribe(this, &TutorialManager::OnLevelSessionStarted);
    // Has to be set before HideHand, which does nothing while it is false.
    S().isInitialized = true;
    HideHand();
}

void TutorialManager::OnLevelSessionStarted() {
    // A level that allows the hand keeps the previous movement; one that does not forgets it.
    if (!LevelHasTutorialHand()) S().lastHand.reset();
}

void TutorialManager::ShowHand(const HandMovementData& data) {
    if (!S().isInitialized || !LevelHasTutorialHand()) return;
    S().isAlreadyFinished = false;
    UIManager* ui = contracts::MainSceneUI();
    // The overlay may have been closed since Initialize, so it is reopened before Overlay() is
    // asked for it.
    if (ui && !UIManager::IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI))
        ui->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    if (TutorialHandOverlayUI* overlay = Overlay()) overlay->DoHandMovement(data);
    // On a restart `data` refers to the value inside lastHand, so lastHand must not be reset
    // earlier in this method.
    S().lastHand = data;
}

void TutorialManager::HideHand() {
    if (!S().isInitialized) return;
    S().isAlreadyFinished = true;
    if (TutorialHandOverlayUI* overlay = Overlay()) overlay->HideHand();
}

void TutorialManager::RestartTutorialHand() {
    const auto& last = S().lastHand;
    if (!last || !last->RenderingCam || S().isAlreadyFinished) return;
    ShowHand(*last);
}

}  // namespace game
