/*
 * Drives the loading screen from a stub boot scene into an empty main scene, checking when the
 * main scene is released and how the bar fills. Remote configuration stays silent, so a test
 * either raises the fetch answer itself or lets the screen's wait run out, then raises
 * miniGameStarted_ to set off the final fill. Tests pass time in ticks, which Seconds() converts.
 * The screen removes itself at the end, so its last state is read from the bar, which outlives it,
 * or through an engine::Ref.
 */
#include "screens/loading/loading_screen_controller.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "engine/core/modules.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "sdk/remote_config.h"
#include "services/boot/transport_layer_initializer.h"
#include "services/remoteconfig/rc_manager.h"
#include "services/root/transport_layer.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// Has to match the time one tick advances, or the durations in the tests stop being seconds.
constexpr int kFramesPerSecond = 60;

class LoadingScreenTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::InstallModules();
        // Stands in for the running game's event. It is registered under its type and event name
        // before the boot scene loads, so a lookup from that scene finds it.
        engine::EventRegistry::Register(TransportLayerInitializer::kNamespacedMiniGameSystemType,
                                        "MiniGameStarted", miniGameStarted_);
        // The main scene holds a bare root and starts no game, which leaves the start event to the
        // tests.
        runtime().scenes().RegisterScene("Main", [] { engine::GameObject::Create("MainRoot"); });
        runtime().scenes().RegisterScene("Boot", [this] {
            engine::GameObject* layer = engine::GameObject::Create("Services");
            engine::GameObject::Create("Root", layer->transform())->AddComponent<TransportLayer>();
            engine::GameObject::Create("Boot")->AddComponent<TransportLayerInitializer>();
            // Created inactive so that the screen gets its bar before it wakes. SetActive(true)
            // therefore comes last.
            engine::GameObject* canvas = engine::GameObject::Create("LoadingCanvas", nullptr, false);
            // The bar lives beside the screen, so its fill can still be read once the screen has removed
            // itself.
            engine::GameObject* bar = engine::GameObject::Create("Bar");
            // Without this the bar would go away with the boot scene when the main scene loads.
            engine::GameObject::DontDestroyOnLoad(bar);
            bar_ = bar->AddComponent<engine::Image>();
            bar_->SetFillAmount(0);
            screen_ = canvas->AddComponent<LoadingScreenController>();
            screen_->_fillingBar = bar_;
            canvas->SetActive(true);
        });
        // The server never answers unless a test says so: the loading screen's wait decides.
        sdk::RemoteConfigScript silent;
        silent.answers = false;
        sdk::RemoteConfig::Current().SetScript(silent);
        ASSERT_TRUE(runtime().scenes().LoadScene("Boot"));
    }

    bool MainSceneActive() { return runtime().scenes().activeScene().name() == "Main"; }
    // The added half rounds to the nearest tick, so a product just under a whole number doesn't
    // lose one: 4.9 seconds are 294 ticks.
    void Seconds(double seconds) { Tick(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }

    engine::Event<int> miniGameStarted_;
    engine::Image* bar_ = nullptr;
    // Dangles once the screen has removed itself, so tests that run that far take an engine::Ref
    // first.
    LoadingScreenController* screen_ = nullptr;
};

TEST_F(LoadingScreenTest, AnAnswerReleasesTheSceneAtOnceAndTheBarCompletesOnceTheGameRuns) {
    Seconds(2);
    EXPECT_FALSE(MainSceneActive());
    RCManager::FetchingCompleted().Raise(true);
    Tick();
    EXPECT_TRUE(MainSceneActive());
    EXPECT_EQ(screen_->FetchComplete(), std::optional<bool>(true));
    // Time alone must not complete the bar: the final fill waits for the game's start event.
    Seconds(5);
    EXPECT_FALSE(screen_->FinalFillStarted()) << "the main scene runs no game yet";
    EXPECT_LT(bar_->fillAmount(), 1.0f);

    miniGameStarted_.Raise(0);
    Tick();
    EXPECT_TRUE(screen_->FinalFillStarted());
    engine::Ref<LoadingScreenController> screen(screen_);
    Seconds(1.75);
    EXPECT_FLOAT_EQ(bar_->fillAmount(), 1.0f);
    Tick(2);
    EXPECT_FALSE(screen) << "the screen removes itself once the bar is full";
}

TEST_F(LoadingScreenTest, WithoutAnAnswerTheSceneIsReleasedAfterTheWaitTimeEvenWhenTheGameIsFrozen) {
    // A wait shorter than the client's own give-up, so that only the screen decides.
    screen_->_fetchWaitDuration = 5;
    engine::Time::SetTimeScale(0);
    // With the time scale at 0, 4.9 and then 5.1 seconds bracket the wait of 5, which must
    // therefore count unscaled time.
    Seconds(4.9);
    EXPECT_FALSE(MainSceneActive());
    // Three states: empty while undecided, false once the wait has run out, true after a
    // successful answer.
    EXPECT_EQ(screen_->FetchComplete(), std::nullopt);
    Seconds(0.2);
    // The client itself has not finished, so it was the screen's own wait that released the scene.
    EXPECT_FALSE(RCManager::IsFetchingCompleted());
    EXPECT_TRUE(MainSceneActive());
    EXPECT_EQ(screen_->FetchComplete(), std::optional<bool>(false));

    miniGameStarted_.Raise(0);
    Tick();
    ASSERT_TRUE(screen_->FinalFillStarted());
    engine::Ref<LoadingScreenController> screen(screen_);
    Seconds(2);
    EXPECT_FALSE(screen) << "the final fill runs on unscaled time";
}

TEST_F(LoadingScreenTest, TheFinalFillStartsOnceAndALateAnswerOnlyReplacesTheRecordedFailure) {
    Seconds(12.5);
    miniGameStarted_.Raise(0);
    Tick();
    ASSERT_TRUE(screen_->FinalFillStarted());
    const float fillAtStart = bar_->fillAmount();
    RCManager::FetchingCompleted().Raise(true);
    EXPECT_EQ(screen_->FetchComplete(), std::optional<bool>(true));
    // Shorter than the 1.75 seconds after which the first test finds the bar full, so the fill
    // must lie strictly between its start value and 1.
    Seconds(1.5);
    EXPECT_GT(bar_->fillAmount(), fillAtStart);
    EXPECT_LT(bar_->fillAmount(), 1.0f) << "one tween, not restarted by the late answer";
}

TEST_F(LoadingScreenTest, TheSlowFillBeginsAfterThreeSecondsAndStopsAtItsLimit) {
    Seconds(2.9);
    EXPECT_FLOAT_EQ(bar_->fillAmount(), 0.0f);
    // At 3.9 seconds the fifteen steps are done. Two more seconds add nothing, so the slow fill
    // has reached its limit and not merely slowed down.
    Seconds(1);
    const float slowFill = bar_->fillAmount();
    EXPECT_NEAR(slowFill, 15 * LoadingScreenController::kSlowFillStep, 1e-4) << "fifteen steps from empty";
    Seconds(2);
    EXPECT_FLOAT_EQ(bar_->fillAmount(), slowFill);
}

}  // namespace
}  // namespace game
