#pragma once
// The training-day screen, a variant of the level-end popup: "Training Day" with the level number,
// the player's three attribute bars filling by the level's gains, a calendar of thirty day signs on
// which today is ticked or crossed, and a next button that closes the popup on a tap or by itself.
#include <any>
#include <string>
#include <vector>

#include "core/data/attribute_levels.h"
#include "core/data/level_result.h"
#include "core/input/easy_input_manager.h"
#include "screens/level_end/level_end_popup_variant_ui.h"
#include "screens/training_day/level_end_with_animation_bar.h"
#include "screens/training_day/pass_sign.h"

namespace game {

class LevelEndWithAnimation : public LevelEndPopupVariantUI {
  public:
    static constexpr int kDaysInCycle = 30;

    // Authored.
    engine::Ref<engine::Text> _levelText;
    engine::Ref<LevelEndWithAnimationBar> _brain;
    engine::Ref<LevelEndWithAnimationBar> _muscle;
    engine::Ref<LevelEndWithAnimationBar> _charisma;
    engine::Ref<EasyInputManager> _easyInputManager;
    engine::Ref<engine::Animator> _buttonAnimator;
    engine::Ref<AnimEventTriggerDetector> _buttonAnimatorEvent;

    // The gains a level result without any carries: ten percent on each attribute.
    static AttributeLevels DefaultGains() { return AttributeLevels(0, 0, 0, 10, 10, 10); }

    // Shows the caption, the bars at the player's stored values and the past days, and adds the
    // gains to the player's attributes at once after a success.
    void Initialize(const std::any& parameters) override;
    void OnAnimEventOccured(const std::string& eventName) override;
    void OnBarFillCompleted();
    void OnTapped(const engine::PointerEventData& pointer);
    void LevelEndWithAnimation_CrossFinished(PassSign* sign);
    void OnButtonEvent(const std::string& eventName);

    const AttributeLevels& NewLevels() const { return _newLevels; }
    bool ButtonOpened() const { return _buttonOpened; }

  private:
    std::vector<LevelEndWithAnimationBar*> Bars() const;
    int TodayIndex() const;
    void OpenTodaysSign();
    void OpenButton();
    void CloseScreen();

    std::vector<engine::Ref<PassSign>> _days;
    AttributeLevels _newLevels;
    int _filledBarCount = 0;
    bool _speedUp = false;
    bool _buttonOpened = false;
    LevelResult _parameters;
};

}  // namespace game
