#pragma once
// The type values by which screens are registered with and opened through `UIManager`. Values are
// authored on the screens' objects and written by name in content, so they never change.
#include <cstdint>

namespace game {

enum class PanelTypes : std::int32_t {
    GamePanel = 0,
};

enum class PopupTypes : std::int32_t {
    LevelCompletePopup = 0,
    ClaimX3Popup = 1,
    SecondChanceRetryPopup = 2,
    SecondChanceSkipPopup = 3,
    CalendarEnd = 4,
    NoConnectionPopup = 5,
};

enum class OverlayTypes : std::int32_t {
    Floating3DRewardedPrimaryMoneyOverlayUI = 0,
    Floating3DRewardedSecondaryMoneyOverlayUI = 1,
    AndroidRateUsOverlayUI = 2,
    MiniGameDescriptionOverlayUI = 3,
    TutorialHandOverlayUI = 4,
    FeedBackOverlay = 5,
    ChestKeySystemOverlayUI = 6,
};

enum class TransitionParticleTypes : std::int32_t {
    PrimarySetParticles = 0,
    SecondarySetParticles = 1,
    AlphaTransition = 2,
};

}  // namespace game
