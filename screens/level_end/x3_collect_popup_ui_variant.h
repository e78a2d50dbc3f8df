#pragma once
// The level-end screen that offers three times the end-of-game score for a rewarded video, or a
// plain close. Its buttons stay inert from a video request until the answer.
#include <string>

#include "engine/ui/selectable.h"
#include "screens/level_end/level_end_popup_variant_ui.h"
#include "services/facade/ad_result.h"

namespace game {

class x3CollectPopupUIVariant : public LevelEndPopupVariantUI {
  public:
    static constexpr const char* kRewardedOrigin = "x3CollectPopup";

    // Authored.
    engine::Ref<engine::Button> _x3Button;
    engine::Ref<engine::Button> _noThanksButton;

    void Initialize(const std::any& parameters) override;
    void OnAnimEventOccured(const std::string& eventName) override;
    virtual void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);

    void OnX3ButtonClicked();
    void OnNoThanksButtonClicked();
    bool ClickEnabled() const { return _clickEnabled; }

  private:
    bool _clickEnabled = true;
    int _score = 0;
};

}  // namespace game
