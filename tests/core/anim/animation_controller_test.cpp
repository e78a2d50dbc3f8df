/*
 * Checks when AnimationController calls back during a played state, how the speed changes the
 * wait, and what happens if the state can't play or the animator goes away. The fixture builds an
 * animator from the JSON controller above the class and owns the controller instance. Time
 * advances only through Tick, at 60 frames a second, so the expected moments are frame numbers.
 */
#include "core/anim/animation_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// "Talk" runs 2 s at the speed of "AnimationSpeed"; "Gain" is a clip the head-up display measures.
const char* kController = R"({
  "name": "Patient",
  "parameters": [{"name": "AnimationSpeed", "type": "Float", "default": 1}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Talk", "clip": "PatientTalk", "length": 2, "speedParameter": "AnimationSpeed"},
    {"name": "Gain", "clip": "UIScorePointGain", "length": 0.8}
  ]
})";

class AnimationControllerTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        std::string error;
        auto controller =
            engine::AnimatorController::FromJson(nlohmann::json::parse(kController), "patient.json", &error);
        // A failure here keeps the test body from running, so no test works with an animator that
        // lacks its controller.
        ASSERT_TRUE(controller) << error;
        animator = engine::GameObject::Create("Patient")->AddComponent<engine::Animator>();
        animator->SetController(controller);
    }
    // Frame on which each callback ran.
    std::function<void()> Record(std::optional<std::int64_t>& at) {
        // The callback holds a reference to the caller's variable, which must live until the last
        // Tick that could run it.
        return [&at] { at = engine::Time::frameCount(); };
    }
    // Constructing this member makes it the current Instance, so each test has its own.
    AnimationController instance;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationControllerTest, TheConstructedControllerIsTheInstance) {
    EXPECT_EQ(AnimationController::Instance(), &instance);
}

TEST_F(AnimationControllerTest, HalfwayCallbackAfterOneSecondAndFinishAfterTwoOnATwoSecondState) {
    std::optional<std::int64_t> half, finished;
    // At speed 1 the 2 s state ends at frame 120, and the fraction 0.5 puts the other callback at
    // frame 60.
    AnimationController::PlayAnimationNamed("Talk", animator, Record(finished), 1, 0.5f, Record(half));
    EXPECT_EQ(animator->currentStateName(), "Talk");

    // Stops one frame short of the halfway point; the two ticks that follow step over it, which
    // leaves room for a difference of one frame.
    Tick(59);
    EXPECT_FALSE(half);
    Tick(2);
    ASSERT_TRUE(half);
    EXPECT_NEAR(static_cast<double>(*half), 60, 1);
    EXPECT_FALSE(finished);
    Tick(60);
    ASSERT_TRUE(finished);
    EXPECT_NEAR(static_cast<double>(*finished), 120, 1);
}

TEST_F(AnimationControllerTest, SpeedParameterShortensTheWait) {
    std::optional<std::int64_t> finished;
    // The last argument is the speed, which is written to the state's speed parameter: 2 s at
    // speed 2 take 1 s, or 60 frames.
    AnimationController::PlayAnimationNamed("Talk", animator, Record(finished), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("AnimationSpeed"), 2);
    Tick(61);
    ASSERT_TRUE(finished);
    EXPECT_NEAR(static_cast<double>(*finished), 60, 1);
}

TEST_F(AnimationControllerTest, StateThatCannotPlayCallsBothCallbacksAtOnceFinishFirst) {
    struct Case {
        const char* name;
        bool withAnimator;
        bool logsError;
    } cases[] = {
        {"", true, false},
        {"Dance", true, false},
        {"Talk", false, true},
    };
    for (const Case& c : cases) {
        log().Clear();
        std::vector<std::string> calls;
        AnimationController::PlayAnimationNamed(
            c.name, c.withAnimator ? animator : nullptr, [&] { calls.push_back("finished"); }, 1, 0.5f,
            [&] { calls.push_back("percentage"); });
        EXPECT_EQ(calls, (std::vector<std::string>{"finished", "percentage"})) << c.name;
        EXPECT_EQ(log().Count(engine::LogType::Error), c.logsError ? 1u : 0u) << c.name;
        // 150 frames are more than the 120 that "Talk" needs, so a wait started by mistake would
        // have ended and added a call.
        Tick(150);
        EXPECT_EQ(calls.size(), 2u) << c.name << ": nothing more comes later";
    }
}

TEST_F(AnimationControllerTest, WaitEndsSilentlyWhenTheAnimatorIsDestroyed) {
    bool finished = false;
    AnimationController::PlayAnimationNamed("Talk", animator, [&] { finished = true; });
    engine::Object::Destroy(animator->gameObject());
    // Runs past frame 120, where the callback would have come if the animator still existed.
    Tick(150);
    EXPECT_FALSE(finished);
}

TEST_F(AnimationControllerTest, AnimationLengthByClipName) {
    // The lookup uses the clip's name, not that of its state "Gain". An unknown clip gives 0 and
    // an error, and a null animator also gives 0.
    EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("UIScorePointGain", animator), 0.8f);
    EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("Missing", animator), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no clip named 'Missing'"));
    EXPECT_FLOAT_EQ(AnimationController::GetAnimationLength("UIScorePointGain", nullptr), 0);
}

}  // namespace
}  // namespace game
