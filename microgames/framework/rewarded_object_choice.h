#pragma once
// Which of a mini-game's rewarded objects an offer gives, and the giving itself, shared by the offers,
// the mystery box and the spinner's mega wheel.
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_types.h"

namespace game {

// The ids whose stored status is Lock, in id order.
std::vector<int> LockedRewardedObjects(MiniGameTypes type);
// One of them, uniformly at random; none when nothing is locked.
std::optional<int> PickLockedRewardedObject(MiniGameTypes type);
// The player's selected object is released (Unlock) and `id` becomes the selected one.
void GiveRewardedObject(MiniGameTypes type, int id);
// The picture of object `id` in a mini-game's list (object 0 has none; object k uses entry k - 1);
// empty when the list has no such entry.
std::string RewardedObjectSprite(const std::vector<std::string>& sprites, int id);

}  // namespace game
