/*
 * Shows one head item on a character by switching game objects on and off, and describes the
 * authored item list to the reflection system. A refresh of a whole subtree goes through each
 * view's overload without arguments, which reads the player's choice from GameDataManager and
 * hands it down to SetStateForItems. The choice is not kept here, so a view changes only when one
 * of these functions is called.
 */
#include "microgames/character/customizable_character_behaviour.h"

#include "core/data/game_data_manager.h"
#include "engine/core/gameobject.h"
#include "engine/reflect/reflect.h"
#include "microgames/character/customizable_character_popup.h"

namespace game {

void UpdateCharacterViewsBelow(engine::GameObject& root) {
    for (CustomizableCharacterBehaviour* view :
         root.GetComponentsInChildren<CustomizableCharacterBehaviour>(true))
        view->UpdateCharacterView();
}

void CustomizableCharacterBehaviour::UpdateCharacterView() {
    UpdateCharacterView(GameDataManager::HeadSlotType());
}

void CustomizableCharacterBehaviour::UpdateCharacterView(HeadSlotTypes item) {
    SetStateForItems(_headItems, item);
}

void CustomizableCharacterBehaviour::UpdateCharacterView(int item) {
    // A number that no entry is keyed with matches nothing, so all entries' objects end up hidden.
    UpdateCharacterView(static_cast<HeadSlotTypes>(item));
}

void CustomizableCharacterBehaviour::SetStateForItems(const std::vector<CharItemsWrapper>& items,
                                                      HeadSlotTypes target) {
    // The loop does not stop at the first match: the other entries must still be hidden, and two
    // entries with the same key are both shown. An object listed under two entries keeps the state
    // set by the later one.
    for (const CharItemsWrapper& entry : items) {
        const bool shown = entry.ItemKey.ToEnum<HeadSlotTypes>() == target;
        for (const engine::Ref<engine::GameObject>& object : entry.ItemObject)
            if (engine::GameObject* o = object.get()) o->SetActive(shown);
    }
}

void RegisterCustomizableCharacterTypes() {
    EnumRegistry::Register<HeadSlotTypes>(CustomizableCharacterBehaviour::kHeadSlotTypeName,
                                          {{"DefaultItem", HeadSlotTypes::DefaultItem},
                                           {"FirstItem", HeadSlotTypes::FirstItem},
                                           {"SecondItem", HeadSlotTypes::SecondItem},
                                           {"ThirdItem", HeadSlotTypes::ThirdItem}});
    engine::Reflect<SerializableEnum>("SerializableEnum")
        .Field("_type", &SerializableEnum::_type)
        .Field("_value", &SerializableEnum::_value);
    engine::Reflect<CharItemsWrapper>("CharItemsWrapper")
        .Field("ItemKey", &CharItemsWrapper::ItemKey)
        .Ref("ItemObject", &CharItemsWrapper::ItemObject);
    engine::Reflect<CustomizableCharacterBehaviour>("CustomizableCharacterBehaviour")
        .Field("_headItems", &CustomizableCharacterBehaviour::_headItems);
    // The popup adds no authored fields of its own; they come with the OfferPopupMicroGame base.
    engine::Reflect<CustomizableCharacterPopup>("CustomizableCharacterPopup").Base<OfferPopupMicroGame>();
}

}  // namespace game
