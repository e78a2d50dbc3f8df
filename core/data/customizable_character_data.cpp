/*
 * Keeps the worn head item and the reward index in memory and mirrors them to the preferences.
 * Loading fills both, with 0 as the default; the setters update memory and store together.
 */
#include "core/data/customizable_character_data.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

namespace game {

void CustomizableCharacterData::LoadFromStorage() {
    _rewardLevelIndex = engine::PlayerPrefs::GetInt(REWARDLEVELINDEXKEY, 0);
    LoadFromStoragePartial();
}

void CustomizableCharacterData::LoadFromStoragePartial() {
    // Reloads the head item alone and leaves the reward index in memory as it was.
    _headSlotType = static_cast<HeadSlotTypes>(engine::PlayerPrefs::GetInt(HEADSLOTTYPEKEY, 0));
}

void CustomizableCharacterData::SetRewardLevelIndex(int index) {
    _rewardLevelIndex = index;
    engine::PlayerPrefs::SetInt(REWARDLEVELINDEXKEY, index);
}

void CustomizableCharacterData::SetHeadSlotType(HeadSlotTypes item) {
    _headSlotType = item;
    engine::PlayerPrefs::SetInt(HEADSLOTTYPEKEY, static_cast<int>(item));
}

void CustomizableCharacterData::SetSlot(std::optional<HeadSlotTypes> item,
                                        const std::function<void()>& onSuccess) {
    if (!item) {
        engine::Debug::LogError("NotSuitableItem");
        return;
    }
    SetHeadSlotType(*item);
    // Runs after the item is stored, so the callback already sees the new one. The callback is
    // optional.
    if (onSuccess) onSuccess();
}

}  // namespace game
