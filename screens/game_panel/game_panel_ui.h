#pragma once
// The head-up display over every level: level caption, vibration and sound toggles, restart button
// and the money counters. The one panel of the UI, opened once at start-up; micro-games and popups
// hide its hideable group, level starts show it again.
#include <any>
#include <string>
#include <vector>

#include "core/contracts/screens.h"
#include "core/data/feedback_type.h"
#include "core/ui/base_ui.h"
#include "engine/core/event.h"
#include "engine/core/subscription_set.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/game_panel/game_panel_feedback_handler.h"

namespace game {

class GamePanelUI : public PanelUI, public ISaltScripts, public contracts::HeadUpDisplay {
  public:
    GamePanelUI();

    // Authored.
    engine::Ref<engine::GameObject> _mainObject;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _refreshLevelButton;
    engine::Ref<engine::Button> _vibrateButton;
    engine::Ref<engine::GameObject> _vibrateOn;
    engine::Ref<engine::GameObject> _vibrateOff;
    engine::Ref<engine::Button> _soundButton;
    engine::Ref<engine::GameObject> _soundOn;
    engine::Ref<engine::GameObject> _soundOff;
    engine::Ref<engine::GameObject> _hideableObjects;

    static engine::Event<>& VibrationButtonClicked();
    static engine::Event<>& SoundButtonClicked();
    // The level flow hears it as contracts::RestartLevelClicked().
    static engine::Event<>& RestartLevelClicked();

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return _mainObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

    // contracts::HeadUpDisplay, provided while the panel is open.
    void OpenHideableObjects() override;
    void CloseHideableObjects(bool showMoney) override;
    float GetPositiveImageParticleFeedbackAnimationLength() const override;
    void OnMiniGameStartedWithHideRestartOption() override;

    void OnMiniGameFinishedWithHideRestartOption();
    void OnVibrateButtonPressed();
    void OnSoundButtonPressed();
    void OnRefreshButtonClicked();

    GamePanelFeedbackHandler* PrimaryFeedbackHandler() const { return _primaryFeedbackHandler.get(); }
    GamePanelFeedbackHandler* SecondaryFeedbackHandler() const { return _secondaryFeedbackHandler.get(); }

  protected:
    void OnDestroy() override;
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    void OnLevelSessionPrimaryScored(int score, const FeedbackTypes& feedbackTypes);
    void OnLevelSessionSecondaryScored(int score, const FeedbackTypes& feedbackTypes);
    void OnNonMiniGameRelatedPrimaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes);
    void OnNonMiniGameRelatedSecondaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes);
    void OnLevelSessionStarted();
    void OnLevelRestarted() {}
    void HideMenuOnLevelComplete();

    void WireButtons();
    void SubscribeToGameEvents();
    void CollectFeedbackHandlers();
    void RefreshToggleIcons();
    static void PlayScore(GamePanelFeedbackHandler* handler, int score, const FeedbackTypes& feedbackTypes);

    std::string _levelTextDefault;
    std::vector<engine::Ref<GamePanelFeedbackHandler>> _feedbackHandlers;
    engine::Ref<GamePanelFeedbackHandler> _primaryFeedbackHandler;
    engine::Ref<GamePanelFeedbackHandler> _secondaryFeedbackHandler;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::SubscriptionToken>> _clicks;
    // The level flow's and the orchestrators' events while open (static events, which outlive it).
    engine::SubscriptionSet _gameEvents;
};

}  // namespace game
