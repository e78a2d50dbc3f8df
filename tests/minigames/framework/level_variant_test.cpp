// Which level template a game plays, with the tutorial replaced once its first-time key is set.
#include "minigames/framework/level_variant.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class LevelVariantTest : public engine::testing::HeadlessRuntime {};

struct VariantCase {
    int levelIndex;
    int variantCount;
    bool tutorialRule;
    int storedKey;  // -1: absent
    int replacement;
    int expected;
};

TEST_F(LevelVariantTest, IndexModuloVariantsWithTheTutorialReplacedOnceFinished) {
    const VariantCase cases[] = {
        // three rope variants, first play: 0, 1, 2, 3 play 0, 1, 2, 0
        {0, 3, true, -1, 1, 0},
        {1, 3, true, -1, 1, 1},
        {2, 3, true, -1, 1, 2},
        {3, 3, true, -1, 1, 0},
        // once the tutorial is finished: 1, 1, 2, 1
        {0, 3, true, 1, 1, 1},
        {1, 3, true, 1, 1, 1},
        {2, 3, true, 1, 1, 2},
        {3, 3, true, 1, 1, 1},
        {6, 3, true, 1, 1, 1},  // any multiple of the count behaves as 0
        // a key holding 0 (or another value than 1) keeps the tutorial
        {0, 3, true, 0, 1, 0},
        {0, 3, true, 2, 1, 0},
        // the match-in-3D rule replaces the tutorial by variant 2
        {0, 3, true, 1, 2, 2},
        {3, 4, true, 1, 2, 3},
        // without a rule the key changes nothing
        {0, 3, false, 1, 1, 0},
        {5, 1, false, -1, 1, 0},
        // a negative index still names a variant
        {-1, 3, false, -1, 1, 2},
        // no templates, or a replacement that is not one of them: none (logged)
        {0, 0, false, -1, 1, -1},
        {0, 2, true, 1, 2, -1},
    };
    for (const VariantCase& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        const TutorialRule rule{"Game_FirstTime", c.replacement};
        if (c.storedKey >= 0) engine::PlayerPrefs::SetInt(rule.firstTimeKey, c.storedKey);
        EXPECT_EQ(ChooseLevelVariant(c.levelIndex, c.variantCount, c.tutorialRule ? &rule : nullptr),
                  c.expected)
            << "index " << c.levelIndex << " of " << c.variantCount << ", key " << c.storedKey
            << ", replacement " << c.replacement;
    }
}

TEST_F(LevelVariantTest, TheFirstFinishMarksTheKeyWhichIsNeverReset) {
    EXPECT_EQ(FirstTimeKey(MiniGameTypes::BrainRope), "BrainRope_FirstTime");
    EXPECT_EQ(FirstTimeKey(MiniGameTypes::Hypnosis), "Hypnosis_FirstTime");

    const std::string key = FirstTimeKey(MiniGameTypes::BrainRope);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    MarkFirstTimeFinished(key);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1);
    MarkFirstTimeFinished(key);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1);

    // Only a 0 becomes 1: another stored value is left as it is.
    engine::PlayerPrefs::SetInt(key, 5);
    MarkFirstTimeFinished(key);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 5);
}

}  // namespace
}  // namespace game
