/*
 * Checks that animation events fired on an Animator reach the detector on the same object by
 * method name and are passed on to its subscribers. SetUp puts both components on one object, and
 * the tests subscribe, fire the three events and compare what was heard.
 */
#include "core/anim/anim_event_trigger_detector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class AnimEventTriggerDetectorTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Popup");
        detector = go->AddComponent<AnimEventTriggerDetector>();
        animator = go->AddComponent<engine::Animator>();
    }
    // The names must match the detector's receiving methods exactly. The events carry a string, a
    // float and no argument, in that order.
    void FireAll() {
        animator->FireEvent({0, "OnAnimEvent", std::string("Closed")});
        animator->FireEvent({0, "OnAnimEventWithFloat", 0.75f});
        animator->FireEvent({0, "OnAnimEventNonParam", {}});
    }
    AnimEventTriggerDetector* detector = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimEventTriggerDetectorTest, AnimationEventsReachEachEventWithTheirArgument) {
    std::vector<std::string> heard;
    detector->AnimEventOccured.Subscribe([&](const std::string& key) { heard.push_back("key:" + key); });
    // std::to_string writes six decimals, so 0.75 is heard as "0.750000".
    detector->AnimEventOccuredWithFloat.Subscribe(
        [&](float v) { heard.push_back("float:" + std::to_string(v)); });
    detector->AnimEventOccuredNonParam.Subscribe([&] { heard.push_back("none"); });

    FireAll();

    EXPECT_EQ(heard, (std::vector<std::string>{"key:Closed", "float:0.750000", "none"}));
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0u) << "the detector receives all three by name";
}

TEST_F(AnimEventTriggerDetectorTest, EventWithoutSubscribersDoesNothing) {
    FireAll();
    // Stricter than counting warnings: an event that nobody listens to leaves no log entry of any
    // type.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(AnimEventTriggerDetectorTest, UnsubscribedListenerHearsNoMore) {
    int heard = 0;
    // The token identifies this subscription. The first round raises the count to 1, and the
    // second, after Unsubscribe, must leave it there.
    const auto token = detector->AnimEventOccured.Subscribe([&](const std::string&) { ++heard; });
    FireAll();
    detector->AnimEventOccured.Unsubscribe(token);
    FireAll();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace game
