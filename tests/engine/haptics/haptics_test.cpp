/*
 * Checks haptic requests through the records they leave, which hold the kind of call, the frame
 * and the values, so no device has to be felt. A continuous haptic also has a running state, which
 * ends on a stop call or once enough frame time has passed.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using HapticsTest = testing::HeadlessRuntime;

TEST_F(HapticsTest, EveryTypedKindIsRecordedWithItsStoredNumber) {
    EXPECT_TRUE(Haptics::supported());
    // A kind moved or inserted in the enum would shift these numbers and fail here. None is 9, so
    // a stored zero means Selection and not the lack of a haptic.
    const std::pair<HapticType, int> kinds[] = {
        {HapticType::Selection, 0},   {HapticType::Success, 1},     {HapticType::Warning, 2},
        {HapticType::Failure, 3},     {HapticType::LightImpact, 4}, {HapticType::MediumImpact, 5},
        {HapticType::HeavyImpact, 6}, {HapticType::RigidImpact, 7}, {HapticType::SoftImpact, 8},
        {HapticType::None, 9},
    };
    for (auto [kind, number] : kinds) Haptics::PlayHaptic(kind);
    const auto& records = Haptics::records();
    // Has to stop the test on a mismatch, since the loop below indexes kinds by record position
    // and extra records would read past its end.
    ASSERT_EQ(records.size(), std::size(kinds));
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].call, HapticCall::Typed);
        EXPECT_EQ(static_cast<int>(records[i].type), kinds[i].second);
    }
}

TEST_F(HapticsTest, RequestsAreRecordedInOrderWithTheirFrameAndValues) {
    Haptics::Vibrate();
    Tick(3);
    Haptics::PlayTransient(1, 0.3f);
    Haptics::UpdateContinuous(0.3f, 0.8f, true);
    Haptics::StopAll();
    const auto& r = Haptics::records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].call, HapticCall::Vibrate);
    EXPECT_EQ(r[0].frame, 0);
    EXPECT_EQ(r[1].call, HapticCall::Transient);
    EXPECT_EQ(r[1].frame, 3);
    EXPECT_EQ(r[1].intensity, 1);
    EXPECT_EQ(r[1].sharpness, 0.3f);
    EXPECT_EQ(r[2].call, HapticCall::ContinuousUpdate);
    EXPECT_TRUE(r[2].threaded);
    EXPECT_EQ(r[3].call, HapticCall::StopAll);
    Haptics::ClearRecords();
    EXPECT_TRUE(Haptics::records().empty());
}

TEST_F(HapticsTest, IntensityAndSharpnessOutsideZeroToOneAreClampedWithAWarning) {
    Haptics::PlayTransient(1.5f, -0.5f);
    EXPECT_EQ(Haptics::records().back().intensity, 1);
    EXPECT_EQ(Haptics::records().back().sharpness, 0);
    // One warning for each value: 1.5 becomes 1 and -0.5 becomes 0.
    EXPECT_EQ(log().Count(LogType::Warning), 2u);
}

TEST_F(HapticsTest, AContinuousHapticRunsUntilStoppedOrItsDurationHasPassed) {
    Haptics::PlayContinuous(0.3f, 0.3f, 1);
    // Three steps of 0.25 s make 0.75, short of the duration of 1. The fourth lands exactly on 1,
    // which already counts as passed.
    Tick(3, 0.25);
    EXPECT_TRUE(Haptics::continuousActive());
    Tick(1, 0.25);
    EXPECT_FALSE(Haptics::continuousActive());

    // No frame is ticked from here on, so only the stop calls can end these.
    Haptics::PlayContinuous(0.3f, 0.3f, 99);
    Haptics::StopContinuous();
    EXPECT_FALSE(Haptics::continuousActive());
    Haptics::PlayContinuous(0.3f, 0.3f, 99);
    Haptics::StopAll();
    EXPECT_FALSE(Haptics::continuousActive());
}

TEST_F(HapticsTest, AFreshRuntimeHasNoRecords) {
    Haptics::Vibrate();
    // Built while the fixture's runtime still exists; the static calls now answer for the newer
    // one, so the vibration above is not seen.
    Runtime fresh;
    EXPECT_TRUE(Haptics::records().empty());
}

}  // namespace
}  // namespace engine
