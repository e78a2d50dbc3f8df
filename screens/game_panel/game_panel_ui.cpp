/*
 * Runs the head-up display from opening to closing. Opening offers the panel as the HeadUpDisplay
 * service, subscribes to buttons and game events and looks up the money counters; closing takes
 * all of this back. Score events pass through PlayScore to one of the two counters, while toggle
 * clicks raise static events that the hooks forward to GameDataManager, after which the icons are
 * read afresh from its settings. The counters must be collected before anything initialises, shows
 * or hides them.
 */
#include "screens/game_panel/game_panel_ui.h"

#include <fmt/format.h>

#include "core/contracts/level_flow.h"
#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/runtime.h"
#include "screens/level_end/level_end_popup_ui.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "services/facade/tl_analytics_utility.h"

namespace game {

namespace {

// Kept in the engine's static state and not in the panel, so subscribers need no panel instance to
// exist.
struct GamePanelStatics {
    engine::Event<> vibrationButtonClicked;
    engine::Event<> soundButtonClicked;
};
GamePanelStatics& S() {
    return engine::StaticState<GamePanelStatics>();
}

// The player data flips its stored settings on the toggles, the level flow restarts on the restart
// button and the orchestration shows and hides the group; none of them can see this module.
}  // namespace

// The click subscriptions are made only inside the Connecting callback, with the connecting
// manager as their owner, so this has to run before the manager raises that event.
void ConnectGamePanelHooks() {
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        GamePanelUI::VibrationButtonClicked().Subscribe([] { GameDataManager::OnVibrationButtonClicked(); },
                                                        &m);
    });
    GameDataManager::Connecting().Subscribe([](GameDataManager& m) {
        GamePanelUI::SoundButtonClicked().Subscribe([] { GameDataManager::OnSoundButtonClicked(); }, &m);
    });
}

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

GamePanelUI::GamePanelUI() {
    PanelType = PanelTypes::GamePanel;
}

engine::Event<>& GamePanelUI::VibrationButtonClicked() {
    return S().vibrationButtonClicked;
}
engine::Event<>& GamePanelUI::SoundButtonClicked() {
    return S().soundButtonClicked;
}
// Has no event of its own: it returns the contract's event, so raising it here reaches whoever
// subscribed there.
engine::Event<>& GamePanelUI::RestartLevelClicked() {
    return contracts::RestartLevelClicked();
}

void GamePanelUI::OnInitialize() {
    Enable();
    // Keeps the authored caption, because OnLevelSessionStarted overwrites the text. Building from
    // the shown text would turn "Level 1" into "Level 1 2" at the next level.
    if (engine::Text* text = _levelText.get()) _levelTextDefault = text->text();
}

// The order matters: collecting fills the two slots that are initialised next, and Initialize must
// come before OpenHideableObjects, which reads each counter's EnabledInGame.
void GamePanelUI::OnBeforeOpen(const std::any&) {
    contracts::Service<contracts::HeadUpDisplay>::Provide(this);
    WireButtons();
    SubscribeToGameEvents();
    CollectFeedbackHandlers();
    if (auto* primary = _primaryFeedbackHandler.get()) primary->Initialize();
    if (auto* secondary = _secondaryFeedbackHandler.get()) secondary->Initialize();
    RefreshToggleIcons();
    OpenHideableObjects();
    // Hides the whole button when the game is configured without sound; the player's own on or off
    // setting only changes the icons.
    if (engine::Button* sound = _soundButton.get()) sound->gameObject()->SetActive(GameConfig::UseSound());
}

// Stores each button with its token, which OnBeforeClose needs to unsubscribe. A button that is
// not assigned is skipped.
void GamePanelUI::WireButtons() {
    auto wire = [this](const engine::Ref<engine::Button>& button, void (GamePanelUI::*handler)()) {
        if (engine::Button* b = button.get())
            _clicks.emplace_back(button, b->onClick.Subscribe([this, handler] { (this->*handler)(); }, this));
    };
    wire(_refreshLevelButton, &GamePanelUI::OnRefreshButtonClicked);
    wire(_vibrateButton, &GamePanelUI::OnVibrateButtonPressed);
    wire(_soundButton, &GamePanelUI::OnSoundButtonPressed);
}

// Everything goes into one set, so a single Clear at closing drops it all. An event subscribed
// outside the set would go on calling a closed panel.
void GamePanelUI::SubscribeToGameEvents() {
    auto on = [this](auto& event, auto method) { _gameEvents.Add(event, this, method); };
    on(LevelManager::Scored(), &GamePanelUI::OnLevelSessionPrimaryScored);
    on(LevelManager::SecondaryScored(), &GamePanelUI::OnLevelSessionSecondaryScored);
    on(LevelManager::NonMiniGameRelatedScoreUpdated(), &GamePanelUI::OnNonMiniGameRelatedPrimaryScoreUpdated);
    on(LevelManager::NonMiniGameRelatedSecondaryScoreUpdated(),
       &GamePanelUI::OnNonMiniGameRelatedSecondaryScoreUpdated);
    on(LevelManager::LevelRestarted(), &GamePanelUI::OnLevelRestarted);
    on(LevelManager::LevelSessionStarted(), &GamePanelUI::OnLevelSessionStarted);
    on(MiniGameSystemManager::MiniGameStartedWithHideRestartOption(),
       &GamePanelUI::OnMiniGameStartedWithHideRestartOption);
    on(MiniGameSystemManager::MiniGameFinishedWithHideRestartOption(),
       &GamePanelUI::OnMiniGameFinishedWithHideRestartOption);
    on(LevelEndPopupUI::OnLevelEndPopUpOpening(), &GamePanelUI::HideMenuOnLevelComplete);
    on(RewardedOptionPopupUI::OnRewardedOptionPopUpOpening(), &GamePanelUI::HideMenuOnLevelComplete);
}

// Starts from the parent, so counters placed beside the panel are found as well as those below it;
// a panel without a parent searches its own object.
void GamePanelUI::CollectFeedbackHandlers() {
    _feedbackHandlers.clear();
    _primaryFeedbackHandler.reset();
    _secondaryFeedbackHandler.reset();
    engine::Transform* parent = transform()->parent();
    engine::GameObject* root = parent ? parent->gameObject() : gameObject();
    for (GamePanelFeedbackHandler* handler : root->GetComponentsInChildren<GamePanelFeedbackHandler>(true)) {
        _feedbackHandlers.emplace_back(handler);
        const bool primary = handler->FeedbackHandlerType == FeedbackHandlerType::Primary;
        auto& slot = primary ? _primaryFeedbackHandler : _secondaryFeedbackHandler;
        // The first handler of a kind keeps the slot. With Primary, Primary, Secondary, the list
        // holds all three but the slots hold the first and third, so scores never reach the
        // second.
        if (!slot) slot = handler;
    }
}

// Exactly one icon of each pair is set active, following the stored settings, so call this after a
// setting has changed.
void GamePanelUI::RefreshToggleIcons() {
    const bool vibrate = GameDataManager::IsVibrateEnabled();
    SetActive(_vibrateOn, vibrate);
    SetActive(_vibrateOff, !vibrate);
    const bool sound = GameDataManager::IsSoundEnabled();
    SetActive(_soundOn, sound);
    SetActive(_soundOff, !sound);
}

void GamePanelUI::OnBeforeClose() {
    // All three click handlers go, so that a panel opened again never toggles twice per click.
    for (auto& [button, token] : _clicks)
        if (engine::Button* b = button.get()) b->onClick.Unsubscribe(token);
    _clicks.clear();
    _gameEvents.Clear();
    if (auto* primary = _primaryFeedbackHandler.get()) primary->Dispose();
    if (auto* secondary = _secondaryFeedbackHandler.get()) secondary->Dispose();
    CloseHideableObjects(false);
    contracts::Service<contracts::HeadUpDisplay>::Withdraw(this);
}

// Covers a panel destroyed while still open, so that the service does not keep pointing at it.
void GamePanelUI::OnDestroy() {
    contracts::Service<contracts::HeadUpDisplay>::Withdraw(this);
    PanelUI::OnDestroy();
}

void GamePanelUI::OpenHideableObjects() {
    SetActive(_hideableObjects, true);
    // A counter that was inactive when initialised stays hidden here.
    for (auto& handler : _feedbackHandlers)
        if (handler && handler->EnabledInGame) handler->Enable();
}

// With showMoney the counters stay up, or come back, while the rest of the group disappears.
void GamePanelUI::CloseHideableObjects(bool showMoney) {
    SetActive(_hideableObjects, false);
    for (auto& handler : _feedbackHandlers) {
        if (!handler || !handler->EnabledInGame) continue;
        showMoney ? handler->Enable() : handler->Disable();
    }
}

float GamePanelUI::GetPositiveImageParticleFeedbackAnimationLength() const {
    auto* primary = _primaryFeedbackHandler.get();
    return primary ? primary->GetPositiveImageParticleFeedbackAnimationLength() : 0;
}

void GamePanelUI::OnLevelSessionStarted() {
    // The level index counts from 0 and the caption from 1: index 0 after the caption "Level"
    // gives "Level 1".
    if (engine::Text* text = _levelText.get())
        text->SetText(_levelTextDefault +
                      fmt::format(" {0}", LevelManager::Session().CurrentLevelIndex() + 1));
    // Counters are brought up to date before the group is shown again.
    for (auto& handler : _feedbackHandlers)
        if (handler) handler->SetCurrentUIScoreText();
    OpenHideableObjects();
}

// The total is animated once per score, then one effect plays per listed type. Two types give one
// count and two effects; an empty list still counts.
void GamePanelUI::PlayScore(GamePanelFeedbackHandler* handler, int score,
                            const FeedbackTypes& feedbackTypes) {
    if (!handler) return;
    handler->PlayUIScoreAnimation(score);
    for (FeedbackType type : feedbackTypes) handler->PlayFeedbackAnimation(score, type);
}

void GamePanelUI::OnLevelSessionPrimaryScored(int score, const FeedbackTypes& feedbackTypes) {
    PlayScore(_primaryFeedbackHandler.get(), score, feedbackTypes);
}
void GamePanelUI::OnLevelSessionSecondaryScored(int score, const FeedbackTypes& feedbackTypes) {
    PlayScore(_secondaryFeedbackHandler.get(), score, feedbackTypes);
}
void GamePanelUI::OnNonMiniGameRelatedPrimaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes) {
    PlayScore(_primaryFeedbackHandler.get(), score, feedbackTypes);
}
void GamePanelUI::OnNonMiniGameRelatedSecondaryScoreUpdated(int score, const FeedbackTypes& feedbackTypes) {
    PlayScore(_secondaryFeedbackHandler.get(), score, feedbackTypes);
}

// Lasts until the group is opened again, for instance by OnLevelSessionStarted.
void GamePanelUI::HideMenuOnLevelComplete() {
    CloseHideableObjects(false);
}

void GamePanelUI::OnMiniGameStartedWithHideRestartOption() {
    if (engine::Button* button = _refreshLevelButton.get()) button->gameObject()->SetActive(false);
}
void GamePanelUI::OnMiniGameFinishedWithHideRestartOption() {
    if (engine::Button* button = _refreshLevelButton.get()) button->gameObject()->SetActive(true);
}

// The event comes first, because its subscriber flips the setting that the icons then show. If
// vibration was on, the click stores off and _vibrateOff appears; in reverse order the icons would
// lag one click behind.
void GamePanelUI::OnVibrateButtonPressed() {
    VibrationButtonClicked().Raise();
    RefreshToggleIcons();
}

void GamePanelUI::OnSoundButtonPressed() {
    SoundButtonClicked().Raise();
    RefreshToggleIcons();
}

void GamePanelUI::OnRefreshButtonClicked() {
    AnalyticsParameters parameters;
    // Read before the restart is raised, so that the duration belongs to the attempt being given
    // up.
    parameters.Set("m_LevelDuration", MiniGameSystemManager::GetGameplayTime(true, true));
    TL_AnalyticsUtility::SendEventWithParameters("UI_Button_Refresh", std::move(parameters), true);
    RestartLevelClicked().Raise();
}

}  // namespace game
