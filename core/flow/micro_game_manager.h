#pragma once
// The base of every micro-game: a small reward screen or meta game opened before, during or after a
// mini-game. It replaces the time scale while open, imposes its own lighting unless it is drawn in
// the UI layer, may hide the head-up display, offers up to three buttons (rewarded video, buy with
// primary money, no thanks) and closes in two steps: a closing request the subclass may animate, and
// the deactivation proper that raises Finished.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/render/light_and_shadow_settings.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"  // Selectable holds a Ref<Graphic>, which needs the class
#include "engine/ui/selectable.h"
#include "services/facade/ad_result.h"

namespace game {

class MiniGameManager;

class MicroGameManager : public engine::Behaviour, public AuthoredLightAndShadowSettings {
  public:
    // ---- authored ----
    // Drawn in the UI layer: opened inside the mini-game's activation, no lighting of its own.
    bool Is2DGame = false;

    // ---- events ----
    engine::Event<MicroGameManager*> Started;
    engine::Event<MicroGameManager*, bool> Finished;  // (this, rewarded video watched)
    engine::Event<> BeforeActivatedFinished;
    engine::Event<> AfterActivatedFinished;
    engine::Event<> BeforeDeactivatedFinished;
    engine::Event<> AfterDeactivatedFinished;

    // ---- lighting ----
    engine::DefaultReflectionMode EnvironmentReflectionsSource() const { return _defaultReflectionMode; }

    MicroGameTypes MicroGameType() const { return _microGameType; }
    void SetMicroGameType(MicroGameTypes type) { _microGameType = type; }
    bool IsClosing() const { return _isClosing; }
    void SetIsClosing(bool closing) { _isClosing = closing; }
    // Set by the orchestrator when it opens the micro-game from a level's slot: what it pays is then
    // marked as paid for the level, with the grant, so a replay of the level does not offer it again.
    void SetLevelSlot(std::optional<MicroGameSlot> slot) { _levelSlot = slot; }
    std::optional<MicroGameSlot> LevelSlot() const { return _levelSlot; }
    // Whether a rewarded video it asked for has not answered yet.
    bool AwaitsRewardedVideo() const { return _awaitsRewardedVideo; }
    // The mini-game it was opened over; null once that mini-game is gone.
    MiniGameManager* MiniGame() const;

    // Called once, right after instantiation.
    void ActivateMicroGame(MiniGameManager* miniGameManager);
    // A request to close: marks it closing and lets the subclass finish its own closing first.
    void HandleMicroGameClosing(bool rewardedWatched);
    // The closing steps proper; ends with Finished.
    void DeActivateMicroGame(bool rewardedWatched);
    // The subclass's closing; the base deactivates at once.
    virtual void HandleMicroGameClosingInternal(bool rewardedWatched);
    // Closes at once unless already closing.
    virtual void ForceMicroGameClosing(bool rewardedWatched);
    virtual void PauseMicroGame() {}
    virtual void ResumeMicroGame() {}

    void SetButtonsActive();
    void SetButtonsDeactive();
    void OnRewardedPressed();
    void OnBuyMoneyPressed();
    void OnNoThanksClicked();
    void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);

  protected:
    virtual void OnJustBeforeMicroGameActivated() = 0;
    virtual void OnJustAfterMicroGameActivated() = 0;
    virtual void OnJustBeforeMicroGameDeActivated() = 0;
    virtual void OnJustAfterMicroGameDeActivated() = 0;
    // Where a micro-game reports its button presses.
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleMoneyButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;
    // Where a micro-game grants or declines its offer. The base makes each grant one stored change
    // with what it spends and the level's paid mark.
    virtual void DoOnRewardedAdWatched() = 0;
    virtual void DoOnBoughtWithMoney() = 0;
    virtual void DoOnNoThanksClicked() = 0;
    // The stored part of DoOnRewardedAdWatched, for a video that answers after the micro-game has
    // closed: it must not touch the micro-game, which is gone by then. None (the default) for a
    // micro-game that never closes while its video is on screen.
    virtual std::function<void()> RewardedGrantAfterClose() { return {}; }

    // Runs `grant` as one stored change together with the level's paid mark of this opening.
    void GrantOnce(const std::function<void()>& grant);

    // The rewarded-video origin: the mini-game's type name followed by this micro-game's, as they
    // were at activation.
    std::string RewardedOrigin() const;

    // ---- authored ----
    engine::DefaultReflectionMode _defaultReflectionMode = engine::DefaultReflectionMode::Skybox;
    // A grant or a decline leaves it open; it closes when asked or by its own logic.
    bool _stayOpen = false;
    engine::Ref<engine::Button> _rewardedButton;
    engine::Ref<engine::Button> _buyMoneyButton;
    engine::Ref<engine::Button> _noThanksButton;
    // The buttons' visible objects, shown and hidden by subclasses.
    engine::Ref<engine::GameObject> _rewardedButtonObject;
    engine::Ref<engine::GameObject> _buyMoneyButtonObject;
    engine::Ref<engine::GameObject> _noThanksButtonObject;
    float _timeScale = 1;
    bool _hideGamePanel = false;
    // Keeps the money counter visible while the panel is hidden; a subclass may set it before
    // activation ends.
    bool _showMoneyInPanel = false;
    int _prize = 0;  // the offer's price in primary money

  private:
    friend void RegisterFlowTypes();

    void ForEachButton(void (*apply)(engine::Button&)) const;
    void AddButtonHandlers();
    void RemoveButtonHandlers();

    MicroGameTypes _microGameType = MicroGameTypes::RewardedObjectPopupCharacterRW;
    engine::Ref<MiniGameManager> _miniGameManager;
    std::string _rewardedOrigin;
    float _timeScaleFromBefore = 1;
    bool _isClosing = false;
    bool _awaitsRewardedVideo = false;
    std::optional<MicroGameSlot> _levelSlot;
    engine::SubscriptionToken _rewardedClick;
    engine::SubscriptionToken _buyClick;
    engine::SubscriptionToken _noThanksClick;
};

// A micro-game with every hook empty and the base closing.
class MicroGameTemplate : public MicroGameManager {
  protected:
    void OnJustBeforeMicroGameActivated() override {}
    void OnJustAfterMicroGameActivated() override {}
    void OnJustBeforeMicroGameDeActivated() override {}
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override {}
    void HandleMoneyButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void DoOnRewardedAdWatched() override {}
    void DoOnBoughtWithMoney() override {}
    void DoOnNoThanksClicked() override {}
};

}  // namespace game
