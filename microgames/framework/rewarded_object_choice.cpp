/*
 * Works out which rewarded objects are still locked, picks one and moves the player's selection to
 * it, with GameDataManager holding every status.
 */
#include "microgames/framework/rewarded_object_choice.h"

#include "core/data/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"

namespace game {

std::vector<int> LockedRewardedObjects(MiniGameTypes type) {
    std::vector<int> locked;
    const int count = GameDataManager::GetRewardedItemCount(type);
    for (int id = 0; id < count; ++id)
        if (GameDataManager::GetRewardedItemData(type, id) == ItemStatus::Lock) locked.push_back(id);
    return locked;
}

std::optional<int> PickLockedRewardedObject(MiniGameTypes type) {
    const std::vector<int> locked = LockedRewardedObjects(type);
    if (locked.empty()) return std::nullopt;
    // Relies on Range leaving out its upper bound: 3 locked ids give index 0, 1 or 2.
    return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void GiveRewardedObject(MiniGameTypes type, int id) {
    // Both statuses or neither: a kill between them would leave the player with nothing selected.
    engine::PrefsTransaction commit;
    // The old selection is released first, so if `id` is already the selected object the second
    // write wins and it stays selected.
    GameDataManager::SetRewardedItemData(type, GameDataManager::GetSelectedRewardedItem(type),
                                         ItemStatus::Unlock);
    GameDataManager::SetRewardedItemData(type, id, ItemStatus::Selected);
}

std::string RewardedObjectSprite(const std::vector<std::string>& sprites, int id) {
    // With 3 sprites, id 1 gives entry 0 and id 3 entry 2, while 0 and 4 give an empty string.
    if (id < 1 || id > static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<std::size_t>(id - 1)];
}

}  // namespace game
