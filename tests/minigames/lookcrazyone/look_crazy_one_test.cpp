// The look-at-the-patient game on its content scene, played through the touch input: looks just under
// and over the patient's tolerance, releases that cancel a building alert, the look that lasts until
// the alert is complete, the bar that fills over several looks, and the view's drag limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/boot/main_scene_types.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/ui/test_input.h"
#include "minigames/lookcrazyone/look_crazy_one_minigame_manager.h"
#include "tests/support/headless_runtime.h"

namespace game::lookcrazyone {
namespace {

constexpr glm::vec2 kCentre{540, 960};

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

class LookCrazyOneTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterLookCrazyOneTypes();
        auto source = engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/LookCrazyOne")
                          .WaitForCompletion();
        ASSERT_TRUE(source);
        auto* manager = source->Instantiate<LookCrazyOne_MinigameManager>(nullptr, false);
        ASSERT_NE(manager, nullptr);
        gameplay = manager->Gameplay();
        ASSERT_NE(gameplay, nullptr);
        blinds = gameplay->_blindController.get();
        patient = gameplay->_crazyPerson.get();
        bar = gameplay->_fillerBarBehaviour.get();
        ASSERT_TRUE(blinds && patient && bar);
        // The gameplay on its own, without the level flow around it: its end is what the tests read.
        manager->gameObject()->SetActive(true);
        gameplay->GameFinished.Subscribe([this](bool isSuccess) { finished.push_back(isSuccess); });
        gameplay->StartCheckingLevel();
        Tick();
    }

    // A finger held on the screen for this long, then lifted.
    void Look(float seconds) {
        Hold(seconds);
        Let();
    }
    void Hold(float seconds) {
        engine::TestInput::Press(0, kCentre);
        Tick(Frames(seconds));
    }
    void Let() {
        engine::TestInput::Release(0);
        Tick();
    }

    float Alpha() const { return patient->_redAlertImage->color.a; }
    float Tolerance() const { return patient->_barFillTime; }
    float AlertTime() const { return patient->_alertTime; }
    bool PatientIs(const char* state) const { return patient->_animator->IsInState(state); }
    bool PatientActsCrazy() const {
        return PatientIs("Crazy1") || PatientIs("Crazy2") || PatientIs("Crazy3");
    }

    LookCrazyOne_GameplayManager* gameplay = nullptr;
    BlindController* blinds = nullptr;
    LookCrazyOne_CrazyController* patient = nullptr;
    LookCrazyOne_FillerBarBehaviour* bar = nullptr;
    std::vector<bool> finished;
};

// The start shows the hand hint; the blinds open while a finger is held, at their speed, up to fully
// open, and close again once it is lifted.
TEST_F(LookCrazyOneTest, TheBlindsFollowTheFinger) {
    EXPECT_TRUE(blinds->_blindsAnimator->IsInState("HandHint"));
    const float speed = blinds->_blindsMotionSpeed;
    ASSERT_GT(speed, 1.0f / 2) << "half a second must not open the blinds fully";
    auto motion = [&] { return blinds->_blindsAnimator->GetFloat("BlindMotion"); };
    Hold(0.25f);
    EXPECT_NEAR(motion(), 0.25f * speed, speed * 1.5f / 60);
    EXPECT_TRUE(blinds->IsLooking());
    Tick(Frames(2));
    EXPECT_EQ(motion(), 1.0f);
    Let();
    Tick(Frames(0.25f));
    EXPECT_NEAR(motion(), 1 - 0.25f * speed, speed * 1.5f / 60);
    EXPECT_FALSE(blinds->IsLooking());
    Tick(Frames(2));
    EXPECT_EQ(motion(), 0.0f);
    EXPECT_EQ(motion(), blinds->BlindsMotionValue());
}

// The camera's opening move plays for its time, then the drags have the view.
TEST_F(LookCrazyOneTest, TheCameraMovePlaysForItsTimeOnly) {
    Tick(Frames(BlindController::kCameraAnimatorTime) - 3);
    EXPECT_TRUE(blinds->_cameraAnimator->enabled());
    Tick(3);
    EXPECT_FALSE(blinds->_cameraAnimator->enabled());
}

// A look whose length is given against the patient's tolerance (and, past it, into the alert), then let
// go: an alert built only past the tolerance, and whatever was built is cancelled by the release.
struct ReleaseCase {
    const char* name;
    float pastTolerance;   // seconds the look lasts beyond the tolerance (negative: ends before)
    float intoAlertShare;  // and beyond that, this share of the alert time
    bool alertBuilds;
};

class LookCrazyOneReleaseTest : public LookCrazyOneTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(LookCrazyOneReleaseTest, ALookEndedBeforeTheAlertCompletesNeverLoses) {
    const ReleaseCase& c = GetParam();
    ASSERT_GT(bar->_fillSpeed * Tolerance(), 0.0f);
    ASSERT_LT(bar->_fillSpeed * Tolerance(), 1.0f) << "one look must not fill the bar";
    Hold(Tolerance() + c.pastTolerance + c.intoAlertShare * AlertTime());
    EXPECT_TRUE(PatientIs("Normal"));
    EXPECT_EQ(bar->IsMad(), c.alertBuilds);
    EXPECT_EQ(Alpha() > 0, c.alertBuilds);
    EXPECT_EQ(patient->CurrentEmission() > 0, c.alertBuilds);
    // The bar filled only while the patient tolerated the look.
    const float looked = c.alertBuilds ? Tolerance() : Tolerance() + c.pastTolerance;
    EXPECT_NEAR(bar->FillAmount(), bar->_fillSpeed * looked, bar->_fillSpeed * 2.5f / 60);

    Let();
    const float kept = bar->FillAmount();
    Tick();
    EXPECT_TRUE(PatientActsCrazy());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(bar->IsMad());
    EXPECT_FLOAT_EQ(bar->FillAmount(), kept);
    // The particles fade over two seconds; the cancelled alert never fails the level.
    Tick(Frames(LookCrazyOne_CrazyController::kEmissionFadeTime) + 1);
    EXPECT_EQ(patient->CurrentEmission(), 0.0f);
    Tick(Frames(2 * AlertTime()));
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Alpha(), 0.0f);

    // The next look fills the bar again from where it was.
    Look(0.5f);
    EXPECT_NEAR(bar->FillAmount(), kept + bar->_fillSpeed * 0.5f, bar->_fillSpeed * 2.5f / 60);
    EXPECT_TRUE(finished.empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, LookCrazyOneReleaseTest,
                         ::testing::Values(ReleaseCase{"JustUnderTheTolerance", -0.1f, 0, false},
                                           ReleaseCase{"JustOverTheTolerance", 0.1f, 0, true},
                                           ReleaseCase{"HalfwayThroughTheAlert", 0, 0.5f, true},
                                           ReleaseCase{"JustBeforeTheAlertCompletes", -0.1f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both ends: the patient gets angry and the bystanders play their win, the blinds stop, and the end is
// reported once, a moment later.
struct EndCase {
    const char* name;
    bool win;
};

class LookCrazyOneEndTest : public LookCrazyOneTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LookCrazyOneEndTest, TheLevelEndsOnceWithTheAngryPatientAndTheBystandersWin) {
    const bool win = GetParam().win;
    if (win) {
        for (int look = 0; look < 20 && bar->FillAmount() < 1; ++look) Look(Tolerance() - 0.1f);
        EXPECT_GE(bar->FillAmount(), 1.0f);
        EXPECT_EQ(Alpha(), 0.0f);
    } else {
        Hold(Tolerance() + AlertTime() + 0.1f);
        EXPECT_LT(bar->FillAmount(), 1.0f);
        Let();
    }
    Tick(2);
    EXPECT_EQ(finished, std::vector<bool>{win});
    EXPECT_TRUE(PatientIs("Angry"));
    EXPECT_TRUE(gameplay->_normalLeft->_animator->IsInState("Win"));
    EXPECT_TRUE(gameplay->_normalRight->_animator->IsInState("Win"));
    EXPECT_FALSE(blinds->Initialized());

    // Nothing plays on: the blinds stay where they were and no look counts.
    const float fill = bar->FillAmount();
    const float opening = blinds->BlindsMotionValue();
    Look(Tolerance() + AlertTime() + 0.5f);
    Tick(60);
    EXPECT_EQ(finished, std::vector<bool>{win});
    EXPECT_EQ(bar->FillAmount(), fill);
    EXPECT_EQ(blinds->BlindsMotionValue(), opening);
}

INSTANTIATE_TEST_SUITE_P(Ends, LookCrazyOneEndTest,
                         ::testing::Values(EndCase{"BarFilledOverSeveralLooks", true},
                                           EndCase{"WatchedUntilTheAlertIsComplete", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drags turn the view by the pointer's movement times the speed, within the bounds; the turn is kept
// clamped and across a release.
struct DragCase {
    const char* name;
    std::vector<std::vector<glm::vec2>> drags;  // each drag: its moves from the press, in pixels
    glm::vec2 pitchYaw;
};

class LookCrazyOneDragTest : public LookCrazyOneTest, public ::testing::WithParamInterface<DragCase> {
  protected:
    bool CameraAtRest() const {
        const glm::vec3 forward = blinds->_camera->localRotation() * glm::vec3(0, 0, 1);
        const glm::vec3 rest =
            engine::Transform::EulerToQuat(BlindController::kCameraRestAngles) * glm::vec3(0, 0, 1);
        return glm::distance(forward, rest) < 1e-4f;
    }
};

TEST_P(LookCrazyOneDragTest, TheViewTurnsWithinItsBounds) {
    blinds->_movementSpeed = 0.1f;
    blinds->_rotationMin = {-10, -30};
    blinds->_rotationMax = {10, 30};
    for (const auto& drag : GetParam().drags) {
        engine::TestInput::Press(0, kCentre);
        for (glm::vec2 move : drag) engine::TestInput::Move(0, kCentre + move);
        engine::TestInput::Release(0);
        while (engine::TestInput::pending() > 0) Tick();
        // Halfway through the camera's return it is still at its rest: it takes the short way there.
        Tick(Frames(BlindController::kCameraReturnTime / 2));
        EXPECT_TRUE(CameraAtRest());
        Tick(Frames(BlindController::kCameraReturnTime));
    }
    const glm::vec3 turn = blinds->DeltaRotation();
    EXPECT_NEAR(turn.x, GetParam().pitchYaw.x, 1e-3);
    EXPECT_NEAR(turn.y, GetParam().pitchYaw.y, 1e-3);
    EXPECT_EQ(turn.z, 0.0f);
    const glm::vec3 view = gameplay->_blindController->_cameraTransform->rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 expected = engine::Transform::EulerToQuat(turn) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(view, expected), 0.0f, 1e-4);
    EXPECT_TRUE(CameraAtRest());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, LookCrazyOneDragTest,
    ::testing::Values(DragCase{"RightTurnsTheYaw", {{{20, 0}, {40, 0}, {60, 0}}}, {0, 6}},
                      DragCase{"UpLowersThePitch", {{{0, 20}, {0, 40}}}, {-4, 0}},
                      DragCase{"FarRightStopsAtTheHighestYaw", {{{200, 0}, {400, 0}, {600, 0}}}, {0, 30}},
                      DragCase{"FarLeftAndDownStopAtTheBounds", {{{-300, -300}, {-600, -600}}}, {10, -30}},
                      DragCase{"TheClampedTurnIsKept", {{{400, 0}}, {{-100, 0}}}, {0, 20}},
                      DragCase{"AReleaseKeepsTheTurn", {{{50, 0}}, {{50, 0}}}, {0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::lookcrazyone
