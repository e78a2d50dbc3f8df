#pragma once
// What the orchestration needs from the head-up display, which is built on top of it (the boot
// object, the tutorial hand, the second-chance popup and the characters are reached through
// core/contracts). The display registers its side from its module's installer, for every runtime.
// Until it is registered the calls do nothing and the animation length reads 0.
#include <functional>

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

    // A registration replaces the group; an empty group removes it.
    static void RegisterGamePanel(GamePanel hooks);

    static void OpenHideableObjects();
    static void CloseHideableObjects(bool showMoney);
    static void OnMiniGameStartedWithHideRestartOption();
    // 0 without a head-up display.
    static float PositiveImageParticleFeedbackAnimationLength();
};

}  // namespace game
