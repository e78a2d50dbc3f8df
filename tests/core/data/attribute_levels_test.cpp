/*
 * Checks how percentage gains turn into attribute levels, and when a set of attributes touches
 * PlayerPrefs. The parameterized test seeds the brain values in the store, adds one gain to the
 * player's record and compares both the record and the store with the expected result. The second
 * test contrasts the record, which is tied to the store, with a free-standing set of gains, which
 * lives in memory alone.
 */
#include "core/data/attribute_levels.h"

#include <gtest/gtest.h>

#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// One row: the stored brain level and percentage, the percentage added, and what both values must
// be afterwards.
struct GainCase {
    int level;
    int percentage;
    int gain;
    int expectedLevel;
    int expectedPercentage;
};

class AttributeLevelsTest : public engine::testing::HeadlessRuntime,
                            public ::testing::WithParamInterface<GainCase> {};

TEST_P(AttributeLevelsTest, AGainRaisesAtMostOneLevelAndKeepsTheRemainder) {
    const GainCase& c = GetParam();
    // The store is seeded before the record is used, since the record takes its values from there
    // on first read.
    PlayerPrefs::SetInt(AttributeLevels::BRAINLEVELKEY, c.level);
    PlayerPrefs::SetInt(AttributeLevels::BRAINPERCENTAGEKEY, c.percentage);
    AttributeLevels record = AttributeLevels::PlayerRecord();
    record.AddAttributesLevel(AttributeLevels(5, 5, 5, c.gain, 0, 0));  // the gains' levels are ignored
    EXPECT_EQ(record.BrainLevel(), c.expectedLevel);
    EXPECT_EQ(record.BrainPercentage(), c.expectedPercentage);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINLEVELKEY), c.expectedLevel);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::BRAINPERCENTAGEKEY), c.expectedPercentage);
    EXPECT_EQ(record.MuscleLevel(), 0);
    // The fallback of -1 tells a stored 0 from a missing key: adding the gains writes the muscle
    // percentage even though its gain is 0.
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::MUSCLEPERCENTAGEKEY, -1), 0);
}

// 95 + 10 = 105 turns level 9 into 10 with 5 left. 50 + 160 = 210 would pay for two levels, yet
// gives one, from 2 to 3, and keeps 210 mod 100 = 10. Exactly 100 already raises the level and
// leaves 0.
INSTANTIATE_TEST_SUITE_P(Gains, AttributeLevelsTest,
                         ::testing::Values(GainCase{0, 0, 10, 0, 10}, GainCase{9, 95, 10, 10, 5},
                                           GainCase{2, 50, 160, 3, 10}, GainCase{0, 90, 10, 1, 0},
                                           GainCase{4, 0, 0, 4, 0}));

class AttributeRecordTest : public engine::testing::HeadlessRuntime {};

TEST_F(AttributeRecordTest, TheRecordReadsLazilyAndWritesThroughWhileGainsNeverTouchTheStore) {
    AttributeLevels record = AttributeLevels::PlayerRecord();
    EXPECT_FALSE(PlayerPrefs::HasKey(AttributeLevels::CHARISMALEVELKEY));  // creating it wrote nothing
    PlayerPrefs::SetInt(AttributeLevels::CHARISMALEVELKEY, 4);
    EXPECT_EQ(record.CharismaLevel(), 4);  // read on first use
    record.SetCharismaPercentage(30);
    EXPECT_EQ(PlayerPrefs::GetInt(AttributeLevels::CHARISMAPERCENTAGEKEY), 30);

    AttributeLevels gains(1, 2, 3, 4, 5, 6);
    gains.SetBrainLevel(9);
    // The brain percentage starts at 4, the fourth constructor argument, so 4 + 100 = 104 lifts
    // the level from 9 to 10. Neither this nor SetBrainLevel may create a key in the store.
    gains.AddAttributesLevel(AttributeLevels(0, 0, 0, 100, 0, 0));
    EXPECT_EQ(gains.BrainLevel(), 10);
    EXPECT_FALSE(PlayerPrefs::HasKey(AttributeLevels::BRAINLEVELKEY));
    EXPECT_FALSE(PlayerPrefs::HasKey(AttributeLevels::BRAINPERCENTAGEKEY));
}

}  // namespace
}  // namespace game
