#include "core/utils/tiktok_event_keys.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TikTokEventKeyHolderTest, FirstPairOfTheLevelWinsAndMissingLevelsGiveNone) {
    const TikTokEventKeyHolder holder{{{1, "first"}, {3, "third"}, {3, "third-again"}}};
    struct Case {
        int level;
        const char* key;  // null: no pair
    };
    const Case cases[] = {{1, "first"}, {3, "third"}, {2, nullptr}, {0, nullptr}};
    for (const Case& c : cases) {
        const TikTokEventKeyPair* pair = holder.PairForLevel(c.level);
        if (c.key) {
            ASSERT_NE(pair, nullptr) << c.level;
            EXPECT_EQ(pair->Key, c.key);
        } else {
            EXPECT_EQ(pair, nullptr) << c.level;
        }
    }
}

}  // namespace
}  // namespace game
