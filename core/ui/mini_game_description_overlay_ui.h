#pragma once
// Shows the description of the game a level starts (the game-letter texts of the configuration),
// when descriptions are switched on, and hides its texts while a micro-game is open. With
// descriptions on it opens at start-up and stays open, except while a mini-game is paused.
#include <string>
#include <vector>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/base_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace game {

class MiniGameDescriptionOverlayUI : public OverlayUI, public ISaltScripts {
  public:
    // Authored.
    engine::Ref<engine::GameObject> mainGameObject;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimEventTriggerDetector> animEventTriggerDetector;
    std::vector<engine::Ref<engine::Graphic>> graphicsToHideDuringMicroGames;

    // Opens the overlay (when not yet recorded open) and plays the text; nothing when descriptions
    // are off or the text is empty.
    static void ShowDescription(const std::string& description);
    // Plays the current session's description again, unless it has already played to its end.
    static void RestartDescription();
    // Whether the current description has played its closing animation.
    static bool IsFinished();

    engine::GameObject* ParentGameObject() const override { return ParentObjectOf(*this); }
    engine::GameObject* MainGameObject() const override { return mainGameObject.get(); }
    void Enable() override { SetMainAndParentActive(true); }
    void Disable() override { SetMainAndParentActive(false); }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override {}

  private:
    void OnMiniGameStarted();
    void SetGraphicsShown(bool shown);
    void OnAnimEventOccured(const std::string& key);
    void Play(const std::string& description);

    engine::SubscriptionToken _miniGameStarted;
};

}  // namespace game
