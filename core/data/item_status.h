#pragma once
// The status of one rewarded object; None also stands for no status at all.
namespace game {

enum class ItemStatus { Selected = 0, Unlock = 1, Lock = 2, None = 3 };

}  // namespace game
