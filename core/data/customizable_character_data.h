#pragma once
// The stored part of the customizable character: which head item is worn and where the next item
// offer stands in the unlock order. Both values are written through on every set.
#include <functional>
#include <optional>

namespace game {

enum class HeadSlotTypes { DefaultItem = 0, FirstItem = 1, SecondItem = 2, ThirdItem = 3 };

class CustomizableCharacterData {
  public:
    static constexpr const char* REWARDLEVELINDEXKEY = "__REWARDLEVELINDEXKEY__";
    static constexpr const char* HEADSLOTTYPEKEY = "__HEADSLOTTYPEKEY__";

    void LoadFromStorage();
    void LoadFromStoragePartial();

    int RewardLevelIndex() const { return _rewardLevelIndex; }
    void SetRewardLevelIndex(int index);
    HeadSlotTypes HeadSlotType() const { return _headSlotType; }
    void SetHeadSlotType(HeadSlotTypes item);

    // Puts the item into its slot and calls `onSuccess`; without an item logs "NotSuitableItem" and
    // changes nothing.
    void SetSlot(std::optional<HeadSlotTypes> item, const std::function<void()>& onSuccess = {});
    // Whether the item differs from the one in its slot.
    bool IsSlotNotEqual(HeadSlotTypes item) const { return _headSlotType != item; }

  private:
    int _rewardLevelIndex = 0;
    HeadSlotTypes _headSlotType = HeadSlotTypes::DefaultItem;
};

}  // namespace game
