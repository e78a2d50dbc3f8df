/*
 * Checks when an animation handler reports back: partway through a state, at its end, or at once
 * when the state does not exist. The fixture builds one object carrying both an animator and the
 * handler, and each test starts a state by name, ticks frames and looks at which callbacks ran.
 * Frame counts stand in for time, 60 to the second.
 */
#include "core/anim/animation_runtime_handler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

const char* kController = R"({
  "name": "Door",
  "parameters": [{"name": "Direction", "type": "Float", "default": 1}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Open", "length": 1, "speedParameter": "Direction"}
  ]
})";

class AnimationRuntimeHandlerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        std::string error;
        auto controller =
            engine::AnimatorController::FromJson(nlohmann::json::parse(kController), "door.json", &error);
        ASSERT_TRUE(controller) << error;
        auto* go = engine::GameObject::Create("Door");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        handler = go->AddComponent<AnimationRuntimeHandler>();
    }
    engine::Animator* animator = nullptr;
    AnimationRuntimeHandler* handler = nullptr;
};

TEST_F(AnimationRuntimeHandlerTest, SpeedGoesToDirectionAndBothCallbacksFollowTheState) {
    std::vector<std::int64_t> percentageAt, finishedAt;
    handler->PlayAnimationNamed(
        "Open", animator, 0.5f, [&] { finishedAt.push_back(engine::Time::frameCount()); },
        [&] { percentageAt.push_back(engine::Time::frameCount()); }, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), 0.5f);  // so the 1 s state lasts 2 s
    // Two seconds are 120 frames, and the halfway callback is due at 0.5 * 120 = 60. The 10 extra
    // frames would expose a callback that ran twice.
    Tick(130);
    ASSERT_EQ(percentageAt.size(), 1u);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(static_cast<double>(percentageAt[0]), 60, 1);
    EXPECT_NEAR(static_cast<double>(finishedAt[0]), 120, 1);
}

TEST_F(AnimationRuntimeHandlerTest, MissingStateCallsBothAtOnceFinishFirst) {
    std::vector<std::string> calls;
    // The controller has no "Close" state. No frame is ticked before the check, so both callbacks
    // must run inside this call.
    handler->PlayAnimationNamed(
        "Close", animator, 0.5f, [&] { calls.push_back("finished"); },
        [&] { calls.push_back("percentage"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "percentage"}));
}

TEST_F(AnimationRuntimeHandlerTest, WaitsEndWithTheHandlersObject) {
    bool finished = false;
    handler->PlayAnimationNamed("Open", animator, [&] { finished = true; });
    // At the default Direction of 1 the state would end near frame 60, so 90 ticks leave time for
    // a wait that wrongly survived.
    handler->gameObject()->SetActive(false);
    Tick(90);
    EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace game
