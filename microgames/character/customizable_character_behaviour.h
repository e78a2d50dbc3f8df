#pragma once
// The view of the player's customizable character on a character of a mini-game's scene: it shows the
// objects of the chosen head item and hides those of the others. Every mini-game refreshes its
// characters when it activates.
#include <optional>
#include <vector>

#include "core/data/customizable_character_data.h"
#include "core/utils/serializable_enum.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// One item of a character: the value it stands for and the objects that make it up.
struct CharItemsWrapper {
    SerializableEnum ItemKey;
    std::vector<engine::Ref<engine::GameObject>> ItemObject;
};

class CustomizableCharacterBehaviour : public engine::Behaviour {
  public:
    // The name under which HeadSlotTypes is kept in content.
    static constexpr const char* kHeadSlotTypeName = "CustomizableCharacterData.HeadSlotTypes";

    // Authored.
    std::vector<CharItemsWrapper> _headItems;

    // Shows the head item the player has chosen.
    void UpdateCharacterView();
    void UpdateCharacterView(HeadSlotTypes item);
    void UpdateCharacterView(int item);

    // Every entry's objects are shown when its key names `target`, hidden otherwise; an entry keyed
    // with a value of another enumeration never matches.
    static void SetStateForItems(const std::vector<CharItemsWrapper>& items, HeadSlotTypes target);
};

void RegisterCustomizableCharacterTypes();
// Every customizable character below `root` shows the player's chosen items.
void UpdateCharacterViewsBelow(engine::GameObject& root);

}  // namespace game
