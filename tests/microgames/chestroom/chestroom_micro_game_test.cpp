// A key chest on its own: what its opening pays over many openings.
#include "microgames/chestroom/chestroom_micro_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/game_config.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class KeyChestTest : public engine::testing::HeadlessRuntime {};

// The draw's upper bound is included: a chest never paying 500 would be a range one short.
TEST_F(KeyChestTest, PaysFromTheLowestToTheHighestAmountOfItsRangeBothIncluded) {
    ASSERT_EQ(GameConfig::NormalChestMinScore(), 50);
    ASSERT_EQ(GameConfig::NormalChestMaxScore(), 500);
    auto* chest = engine::GameObject::Create("Chest")->AddComponent<ChestBehaviour>();
    int lowest = 1 << 30;
    int highest = -1;
    // 451 amounts: the chance of never meeting one end in 20 000 draws is about e^-44.
    for (int i = 0; i < 20000; ++i) {
        chest->ResetChest();
        chest->Open();
        lowest = std::min(lowest, chest->ContainingMoney());
        highest = std::max(highest, chest->ContainingMoney());
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(highest, 500);
}

}  // namespace
}  // namespace game
