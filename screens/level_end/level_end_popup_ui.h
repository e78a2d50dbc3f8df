#pragma once
// The level-end popup: a host that instantiates its authored variant screen at every opening, hands
// it the level result, and when the variant has closed the popup moves the game on to the next level.
#include <any>

#include "core/ui/base_ui.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/reflect/asset_address.h"
#include "screens/level_end/level_end_popup_variant_ui.h"

namespace game {

class LevelEndPopupUI : public PopupUI {
  public:
    LevelEndPopupUI();

    // Authored: the address of the variant's object template.
    engine::AssetReference _variantTemplate;

    // Raised when the popup starts opening (the head-up display hides its group on it).
    static engine::Event<>& OnLevelEndPopUpOpening();

    LevelEndPopupVariantUI* CurrentVariant() const { return _currentPopupObject.get(); }

  protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

  private:
    void FitVariantToPopup(engine::GameObject& root, LevelEndPopupVariantUI& variant) const;
    engine::Routine CloseWithoutVariant();

    engine::Ref<LevelEndPopupVariantUI> _currentPopupObject;
    engine::Ref<engine::GameObject> _variantRoot;
};

}  // namespace game
