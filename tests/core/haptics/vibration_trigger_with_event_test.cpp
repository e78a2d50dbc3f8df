/*
 * Calls the component's methods by name, with one loosely typed argument, and compares the haptic
 * records that result. Every row starts with a free latch and an empty record list, so no row can
 * block or colour the next. Arguments the component refuses show up as an empty list of expected
 * records.
 */
#include "core/haptics/vibration_trigger_with_event.h"

#include <gtest/gtest.h>

#include "core/data/game_data_manager.h"
#include "core/haptics/vibration_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/methods.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using engine::HapticCall;
using engine::HapticRecord;
using engine::Haptics;
using engine::HapticType;

class VibrationTriggerWithEventTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::GameObject::Create("GameData")->AddComponent<GameDataManager>()->Initialize();
        VibrationManager::Initialize();
        trigger = engine::GameObject::Create("Chest")->AddComponent<VibrationTriggerWithEvent>();
    }
    VibrationTriggerWithEvent* trigger = nullptr;
};

// What an animator does with an animation event: call the named method with its argument.
TEST_F(VibrationTriggerWithEventTest, AnimationEventsReachTheService) {
    // Fields left out of an expected record keep their defaults and are compared too. The argument
    // plays different parts: it picks the kind for a typed haptic, sets the intensity of a
    // transient one and the sharpness of a continuous update.
    struct Case {
        const char* method;
        engine::MethodArg arg;
        std::vector<HapticRecord> expected;
    } cases[] = {
        {"TriggerVibration", 6, {{.call = HapticCall::Typed, .type = HapticType::HeavyImpact}}},
        {"TriggerTransientHapticUp",
         0.5f,
         {{.call = HapticCall::Transient, .intensity = 0.5f, .sharpness = 1.0f}}},
        {"TriggerTransientHapticDown",
         0.5f,
         {{.call = HapticCall::Transient, .intensity = 0.5f, .sharpness = 0.3f}}},
        {"UpdateContinuousHaptic",
         0.7f,
         {{.call = HapticCall::ContinuousUpdate, .intensity = 0.3f, .sharpness = 0.7f, .threaded = true}}},
        {"TriggerContinuousHaptic", 0.7f, {}},
        {"StopContinuousHaptic", {}, {{.call = HapticCall::StopAll}}},
        {"TriggerVibration", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Released before clearing, because the release may record a stop.
        VibrationManager::ReleaseVibration();
        Haptics::ClearRecords();
        // True means that the method was found and called, even for kind 10, which the call then
        // refuses.
        EXPECT_TRUE(engine::MethodTable::Invoke(*trigger, c.method, c.arg));
        const auto& records = Haptics::records();
        // Fatal on a mismatch, since the loop below reads both lists by the same index.
        ASSERT_EQ(records.size(), c.expected.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].call, c.expected[i].call);
            EXPECT_EQ(records[i].type, c.expected[i].type);
            EXPECT_FLOAT_EQ(records[i].intensity, c.expected[i].intensity);
            EXPECT_FLOAT_EQ(records[i].sharpness, c.expected[i].sharpness);
            EXPECT_EQ(records[i].threaded, c.expected[i].threaded);
        }
    }
    // Comes from the last row, which left no record but an error.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "10 is not a haptic kind"));
}

}  // namespace
}  // namespace game
