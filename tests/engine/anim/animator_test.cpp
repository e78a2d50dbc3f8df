#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

// A popup controller: Idle --Open--> Opening (0.5 s, event at the end) --exit--> Shown;
// Any --Close--> Closing (looping 0.25 s clip with an event at its start).
const char* kPopup = R"({
  "name": "Popup",
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"},
                 {"name": "AnimationSpeed", "type": "Float", "default": 1}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 0},
    {"name": "Opening", "clip": "PopupOpen", "length": 0.5, "speedParameter": "AnimationSpeed",
     "events": [{"time": 0.5, "function": "OnEnableFinished"}]},
    {"name": "Shown", "length": 1},
    {"name": "Closing", "clip": "PopupClose", "length": 0.25, "loop": true,
     "events": [{"time": 0, "function": "Tick", "int": 7}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open"}]},
    {"from": "Opening", "to": "Shown", "exitTime": 1},
    {"from": "Any", "to": "Closing", "conditions": [{"parameter": "Close"}]}
  ]
})";

class Listener : public Behaviour {
  public:
    void OnEnableFinished() { finishedAt.push_back(Time::frameCount()); }
    void Tick(int v) { ticks.push_back(v); }
    std::vector<std::int64_t> finishedAt;
    std::vector<int> ticks;
};

const bool kRegistered = [] {
    RegisterMethod<Listener>("OnEnableFinished", &Listener::OnEnableFinished);
    RegisterMethod<Listener>("Tick", &Listener::Tick);
    return true;
}();

class AnimatorTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        std::string error;
        controller = AnimatorController::FromJson(nlohmann::json::parse(kPopup), "popup.json", &error);
        ASSERT_TRUE(controller) << error;
        auto* go = GameObject::Create("Popup");
        listener = go->AddComponent<Listener>();
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
    }
    std::shared_ptr<const AnimatorController> controller;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

TEST_F(AnimatorTest, TriggerEntersStateWhoseEndEventFiresThenExitTimeMovesOn) {
    Tick(3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Open");
    Tick();  // frame 4: the trigger is taken in this frame's animate phase
    EXPECT_EQ(animator->currentStateName(), "Opening");
    EXPECT_FALSE(animator->HasParameter("Open", AnimatorParameterType::Bool));
    Tick(30);  // 30 frames of 1/60 s = 0.5 s in the state
    EXPECT_EQ(listener->finishedAt, (std::vector<std::int64_t>{34}));
    EXPECT_EQ(animator->currentStateName(), "Shown");
    Tick(60);
    EXPECT_EQ(listener->finishedAt.size(), 1u) << "a non-looping clip fires its events once";
}

TEST(AnimatorEndEvents, AnEventAtTheEndOfALengthNotExactInBinaryFiresBeforeTheExitTransition) {
    Runtime rt;
    const char* json =
        R"({"states": [{"name": "A", "length": 0.3, "events": [{"time": 0.3, "function": "Tick"}]},
                                      {"name": "B", "length": 1}],
                         "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})";
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(json), "end.json", &error);
    ASSERT_TRUE(controller) << error;
    auto* go = GameObject::Create("x");
    auto* listener = go->AddComponent<Listener>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    rt.Tick(19, 1.0 / 60.0);  // entry frame + 18 frames = 0.3 s
    EXPECT_EQ(listener->ticks.size(), 1u);
    EXPECT_EQ(animator->currentStateName(), "B");
}

TEST_F(AnimatorTest, SpeedParameterScalesTheStateAndItsLength) {
    animator->SetFloat("AnimationSpeed", 2);
    animator->Play("Opening");
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.25f);
    Tick(15);
    EXPECT_EQ(listener->finishedAt.size(), 1u);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryCycleAndAnyStateTransitionConsumesTheTrigger) {
    Tick();
    animator->SetTrigger("Close");
    Tick();
    EXPECT_EQ(animator->currentStateName(), "Closing");
    Tick(30);  // 0.5 s = two cycles of 0.25 s after the start
    EXPECT_EQ(listener->ticks, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(animator->currentStateName(), "Closing") << "the trigger was consumed, no re-entry";
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
    Time::SetTimeScale(0);
    animator->Play("Opening");
    Tick(40);
    EXPECT_TRUE(listener->finishedAt.empty());
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Tick(40);
    EXPECT_EQ(listener->finishedAt.size(), 1u);
}

TEST_F(AnimatorTest, ClipLengthsUnknownNamesAndReceivers) {
    EXPECT_EQ(animator->GetClipLength("PopupOpen"), 0.5f);
    EXPECT_EQ(animator->GetClipLength("Nope"), std::nullopt);
    EXPECT_TRUE(animator->HasState("Shown"));
    animator->Play("Nope");
    EXPECT_TRUE(log().Contains(LogType::Warning, "no state named 'Nope'"));
    animator->SetTrigger("Nope");
    EXPECT_TRUE(log().Contains(LogType::Warning, "parameter 'Nope' does not exist"));
    animator->FireEvent({0, "Unheard", {}});
    EXPECT_TRUE(log().Contains(LogType::Warning, "AnimationEvent 'Unheard'"));
    animator->FireEvent({0, "Tick", 3});
    EXPECT_EQ(listener->ticks, (std::vector<int>{3}));
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    animator->Play("Opening");
    animator->set_enabled(false);
    Tick(60);
    EXPECT_TRUE(listener->finishedAt.empty());
}

TEST(AnimatorControllerJson, ErrorsNameTheSourceAndPath) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"states": []})", "popup.json: /states: a controller needs at least one state"},
        {R"({"states": [{"name": "A"}]})", "popup.json: /states/0/length: missing field"},
        {R"({"states": [{"name": "A", "length": "x"}]})", "popup.json: /states/0/length: expected a number"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"to": "B", "exitTime": 1}]})",
         "popup.json: /transitions/0/to: no state named 'B'"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A",
             "conditions": [{"parameter": "P"}]}]})",
         "popup.json: /transitions/0/conditions/0/parameter: no parameter named 'P'"},
        {R"({"parameters": [{"name": "P", "type": "Colour"}], "states": [{"name": "A", "length": 1}]})",
         "popup.json: /parameters/0/type: expected Float, Int, Bool or Trigger"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(c.json), "popup.json", &error), nullptr);
        EXPECT_EQ(error, c.error) << c.json;
    }
}

}  // namespace
}  // namespace engine
