/*
 * Opens three kinds of transition screen and counts the frames until each one closes, or drives
 * its end event directly. TransitionTest supplies the fake level flow, a time scale of 0 and
 * FramesUntilClosed, and a derived fixture for each kind builds the object and wires its
 * components before Open is called. The particle and alpha screens have to finish on unscaled
 * time, while the animation fixture sets the scale back to 1 because its ending comes from an
 * animator event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/anim/anim_event_trigger_detector.h"
#include "core/ui/alpha_tween_transition_ui.h"
#include "core/ui/transition_animation_ui.h"
#include "core/ui/transition_particle_ui.h"
#include "engine/anim/animator.h"
#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "tests/core/ui/ui_test_support.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

class TransitionTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        testing::InstallFakeFlow();
        // Micro-games set the time scale to 0; transitions must still end.
        engine::Time::SetTimeScale(0);
    }
    // Ticks until the screen closes; the number of frames it stayed open, or -1 after `limit`.
    int FramesUntilClosed(const BaseUI& screen, int limit = 1000) {
        // The check comes after the tick, so a screen that closes during the first tick counts as
        // 1 and the result is never 0.
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (!screen.IsOpen()) return frame;
        }
        return -1;
    }
};

// ---- particle transition ----

struct ParticleCase {
    float duration;
    float lifetimeMin;
    float lifetimeMax;
    // Equals (duration + lifetimeMax) * 60, because a particle emitted at the very end may live
    // for the longest lifetime: (1 + 2) * 60 = 180 and (0.5 + 0.5) * 60 = 60. lifetimeMin has no
    // influence.
    int framesOpen;  // at 60 frames per second
};

class ParticleTransitionTest : public TransitionTest, public ::testing::WithParamInterface<ParticleCase> {
  protected:
    void SetUp() override {
        TransitionTest::SetUp();
        // The wrapper is the parent of the transition's own object, and its active flag is what
        // the tests read as shown or hidden.
        wrapper = engine::GameObject::Create("TransitionWrapper");
        auto* go = engine::GameObject::Create("Transition", wrapper->transform());
        auto* main = engine::GameObject::Create("Particles", go->transform());
        particles = main->AddComponent<engine::ParticleSystem>();
        transition = go->AddComponent<MinigameTransitionParticleUI>();
        transition->mainGameObject = main;
        transition->particleSystem = particles;
        transition->Initialize();
    }
    // Runs after Initialize and before Open, so the closing time has to come from the values found
    // at opening, not from those present at initialization.
    void Configure(const ParticleCase& c) {
        particles->main.duration = c.duration;
        particles->main.startLifetime = {c.lifetimeMin, c.lifetimeMax};
    }
    engine::GameObject* wrapper = nullptr;
    engine::ParticleSystem* particles = nullptr;
    MinigameTransitionParticleUI* transition = nullptr;
};

TEST_P(ParticleTransitionTest, ClosesItselfWhenTheLongestParticleHasDiedOnUnscaledTime) {
    Configure(GetParam());
    EXPECT_FALSE(wrapper->activeSelf()) << "it starts hidden";

    transition->Open();
    EXPECT_TRUE(wrapper->activeSelf());

    EXPECT_EQ(FramesUntilClosed(*transition), GetParam().framesOpen);
    EXPECT_FALSE(wrapper->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, ParticleTransitionTest,
                         ::testing::Values(ParticleCase{1, 0.5f, 2, 180},
                                           ParticleCase{0.5f, 0.25f, 0.5f, 60}));

TEST_F(ParticleTransitionTest, OpeningWhileOpenDoesNothingAndTheFirstTimerStillCloses) {
    // The trailing 0 fills framesOpen, which Configure does not read.
    Configure({1, 0.5f, 2, 0});
    transition->Open();
    Tick(60);
    transition->Open();
    // 60 of the 180 frames have passed, so 120 remain. A second Open that restarted the timer
    // would give 180 here.
    EXPECT_EQ(FramesUntilClosed(*transition), 120);
}

TEST_F(ParticleTransitionTest, ATimerLeftFromAnEarlierShowingDoesNotCloseTheNextOne) {
    Configure({1, 0.5f, 2, 0});
    transition->Open();
    Tick(60);
    transition->Close();
    transition->Open();
    EXPECT_TRUE(transition->IsOpen()) << "cancelling the earlier timer must not close the new showing";
    // The first showing's timer had 120 frames left when it was closed. If it survived, the new
    // showing would end at 120 instead of 180.
    EXPECT_EQ(FramesUntilClosed(*transition), 180) << "the new showing runs its own full time";
}

// ---- animation transition ----

// Idle --Play--> Playing (0.5 s), whose end raises the detector's "AnimFinish".
const char* kTransitionController = R"({
  "name": "Transition",
  "parameters": [{"name": "Play", "type": "Trigger"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 0},
    {"name": "Playing", "length": 0.5, "events": [{"time": 0.5, "function": "OnAnimEvent", "string": "AnimFinish"}]}
  ],
  "transitions": [{"from": "Idle", "to": "Playing", "conditions": [{"parameter": "Play"}]}]
})";

class AnimationTransitionTest : public TransitionTest {
  protected:
    void SetUp() override {
        TransitionTest::SetUp();
        // Undoes the 0 set by the base SetUp, which has to run first.
        engine::Time::SetTimeScale(1);
        auto* go = engine::GameObject::Create("Transition", nullptr, false);
        detector = go->AddComponent<AnimEventTriggerDetector>();
        auto* animator = go->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(engine::AnimatorController::FromJson(
            nlohmann::json::parse(kTransitionController), "transition.json", &error));
        transition = go->AddComponent<TransitionAnimationUI>();
        transition->animator = animator;
        transition->animEventTriggerDetector = detector;
    }
    AnimEventTriggerDetector* detector = nullptr;
    TransitionAnimationUI* transition = nullptr;
};

TEST_F(AnimationTransitionTest, PlaysItsAnimationAndClosesAtItsEndEvent) {
    transition->Open();
    const int frames = FramesUntilClosed(*transition);
    // 0.5 s at 60 frames per second is 30 frames. The two extra frames leave room for the trigger
    // to move the animator from Idle to Playing and for the event to arrive.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32) << "closes at the end of the 0.5 s animation";
}

TEST_F(AnimationTransitionTest, OnlyTheEndEventCloses) {
    transition->Open();
    // Near misses: the key must match exactly, including its case, and an empty key is ignored
    // too.
    for (const char* key : {"Closed", "Finished", "animfinish", ""}) {
        detector->OnAnimEvent(key);
        EXPECT_TRUE(transition->IsOpen()) << key;
    }
    // Called without a tick in between, so the close and the unsubscription must both happen
    // inside the event call itself.
    detector->OnAnimEvent("AnimFinish");
    EXPECT_FALSE(transition->IsOpen());
    EXPECT_EQ(detector->AnimEventOccured.Count(), 0u) << "a closed transition no longer listens";
}

// ---- alpha transition ----

class AlphaTransitionTest : public TransitionTest {
  protected:
    void SetUp() override {
        TransitionTest::SetUp();
        auto* go = engine::GameObject::Create("Fade", nullptr, false);
        image = go->AddComponent<engine::Image>();
        transition = go->AddComponent<AlphaTweenTransitionUI>();
        transition->image = image;
        // Counting the reports, not just flagging one, also exposes a second report during the
        // fade-out.
        transition->ImageShown.Subscribe([this] { ++shown; });
    }
    engine::Image* image = nullptr;
    AlphaTweenTransitionUI* transition = nullptr;
    int shown = 0;
};

TEST_F(AlphaTransitionTest, FadesInThenOutAndClosesOnUnscaledTime) {
    transition->Open();
    // The fade-in takes 18 frames, or 0.3 s. After 17 the image is already more than half opaque
    // but not yet reported as shown, and the single tick below finishes it at alpha 230/255, about
    // 0.9.
    Tick(17);
    EXPECT_EQ(shown, 0);
    EXPECT_GT(image->color.a, 0.5f);
    Tick();
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(image->color.a, 230.0f / 255.0f);

    transition->CloseYourself();
    EXPECT_EQ(FramesUntilClosed(*transition), 18);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(AlphaTransitionTest, FadingOutDuringTheFadeInCancelsIt) {
    transition->Open();
    Tick(5);
    transition->CloseYourself();
    // 5 + 30 frames run well past frame 18, where an uncancelled fade-in would have raised
    // ImageShown, and also past the 18 frames a full fade-out needs.
    Tick(30);
    EXPECT_EQ(shown, 0) << "the cancelled fade-in never reports the image as shown";
    EXPECT_FALSE(transition->IsOpen());
}

}  // namespace
}  // namespace game
