#pragma once
// What the orchestration needs from modules built on top of it: the head-up display, the tutorial
// hand, the second-chance popup and the customizable characters (the boot object is reached through
// contracts::MainScene). Those modules cannot be seen from here, so each registers its side once at
// start-up, as the player data's and the UI framework's hooks are registered. A group that is not
// registered reads as absent: the calls into the screens do nothing.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/gameobject.h"

namespace game {

struct FlowHooks {
    // The head-up display (GamePanelUI).
    struct GamePanel {
        std::function<void()> openHideableObjects;
        std::function<void(bool showMoney)> closeHideableObjects;
        std::function<void()> onMiniGameStartedWithHideRestartOption;
        // Seconds of the positive score animation that the end-of-game score plays.
        std::function<float()> positiveImageParticleFeedbackAnimationLength;
    };
    struct Tutorial {
        std::function<void()> hideHand;
        std::function<void()> restartTutorialHand;
    };
    // The second-chance popup's two choices (RewardedOptionPopupUI's static events).
    struct SecondChance {
        std::function<engine::Event<>&()> watchRewardedButtonClicked;
        std::function<engine::Event<>&()> noThanksClicked;
    };
    // The customizable characters below an object show the player's chosen items.
    struct Characters {
        std::function<void(engine::GameObject& root)> updateCharacterViews;
    };

    // Each registration replaces the group; an empty group removes it.
    static void RegisterGamePanel(GamePanel hooks);
    static void RegisterTutorial(Tutorial hooks);
    static void RegisterSecondChance(SecondChance hooks);
    static void RegisterCharacters(Characters hooks);

    static void OpenHideableObjects();
    static void CloseHideableObjects(bool showMoney);
    static void OnMiniGameStartedWithHideRestartOption();
    // 0 without a head-up display.
    static float PositiveImageParticleFeedbackAnimationLength();

    static void HideHand();
    static void RestartTutorialHand();

    // Null without a registered second-chance popup.
    static engine::Event<>* WatchRewardedButtonClicked();
    static engine::Event<>* NoThanksClicked();

    static void UpdateCharacterViews(engine::GameObject& root);
};

}  // namespace game
