/*
 * Checks how a rigidbody moves under gravity, forces, explosions and kinematic control, and
 * whether fast bodies are stopped by thin walls. A helper builds a sphere with a dynamic body, a
 * test changes settings or velocity, and Step advances the world by 0.02 seconds at a time; the
 * pose is then read from the transform, which the step writes back. Velocity setters and impulses
 * show in velocity() at once, whereas Force and Acceleration act over the following step.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBody;
using testing::AddBox;
using testing::AddSphere;
using testing::MakeObject;
using testing::PhysicsTest;

class RigidbodyTest : public PhysicsTest {
  protected:
    Rigidbody* Ball(glm::vec3 at, float radius = 0.5f) {
        GameObject* go = MakeObject("Ball", at);
        AddSphere(go, radius);
        return AddBody(go);
    }
    static float Y(const Rigidbody* body) { return body->transform()->position().y; }
};

TEST_F(RigidbodyTest, FallsUnderGravityOneStepPerFixedStepAndWritesItsPoseBack) {
    Rigidbody* body = Ball({0, 10, 0});
    Step(50);
    // Semi-implicit Euler: after n steps of dt the fall is g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(Y(body), 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    // Fifty steps of 0.02 make one second, so the speed is 9.81. The fall is about 5.003 and not
    // 4.905, because each step changes the velocity before it moves the body.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f * 50, 1e-3f);
}

TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity) {
    Rigidbody* body = Ball({0, 10, 0});
    body->set_useGravity(false);
    body->set_velocity({1, 0, 0});
    Step(50);
    EXPECT_NEAR(Y(body), 10, 1e-5f);
    EXPECT_NEAR(body->transform()->position().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
    Rigidbody* body = Ball({0, 10, 0});
    Step(10);
    body->transform()->SetPosition({5, 20, 0});
    Step();
    EXPECT_NEAR(body->transform()->position().x, 5, 1e-5f);
    // Leaves room for one step of falling: at the speed gained in eleven steps, about 2.16, that
    // is 0.043.
    EXPECT_GT(Y(body), 19.9f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicHoldsItAndBackToDynamicDropsItAgain) {
    Rigidbody* body = Ball({0, 10, 0});
    Step(10);
    body->set_isKinematic(true);
    const float held = Y(body);
    Step(10);
    EXPECT_EQ(Y(body), held);
    body->transform()->SetPosition({0, 3, 0});  // a kinematic body follows its transform
    Step();
    EXPECT_EQ(Y(body), 3);
    body->set_isKinematic(false);
    Step();
    // One step of gravity gives about 0.196. The speed of the first fall, about 1.96, and the jump
    // to y 3 both leave no trace.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-4f);  // from rest
}

TEST_F(RigidbodyTest, ChangingSettingsInFlightKeepsTheVelocity) {
    Rigidbody* body = Ball({0, 10, 0});
    body->set_useGravity(false);
    body->set_velocity({3, 0, 0});
    body->set_mass(5);
    body->set_collisionDetectionMode(CollisionDetectionMode::Continuous);
    // Read without a step: the setters themselves must carry the velocity over.
    EXPECT_NEAR(body->velocity().x, 3, 1e-6f);
}

TEST_F(RigidbodyTest, AKinematicBodyPushesDynamicOnes) {
    AddBox(MakeObject("Ground", {0, -0.5f, 0}), {20, 1, 20});
    GameObject* crate = MakeObject("Crate", {0, 0.5f, 0});
    AddBox(crate, glm::vec3(1));
    AddBody(crate);
    GameObject* paddle = MakeObject("Paddle", {-2, 0.5f, 0});
    AddBox(paddle, glm::vec3(1));
    AddBody(paddle, true);
    // The paddle moves 0.05 a step, from x -2 to 0, and meets the crate when its front passes
    // -0.5. Pushed clear, the crate would end near x 1; the check leaves 0.1 for overlap.
    for (int i = 0; i < 40; ++i) {
        paddle->transform()->Translate({0.05f, 0, 0}, Space::World);
        Step();
    }
    // The paddle's front reached x = 0.5; the crate was pushed ahead of it.
    EXPECT_GT(crate->transform()->position().x, 0.9f);
}

TEST_F(RigidbodyTest, InvalidMassIsReportedAndIgnored) {
    Rigidbody* body = Ball({0, 0, 0});
    body->set_mass(-1);
    // NaN compares false with every number, so a plain test for a mass below zero would let it in.
    // Each of the two calls logs one error, and the default mass of 1 stays.
    body->set_mass(NAN);
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(log().Count(LogType::Error), 2u);
}

TEST_F(RigidbodyTest, ForcesOnABodyThatTakesNoPartAreIgnored) {
    Rigidbody* body = Ball({0, 0, 0});
    body->gameObject()->SetActive(false);
    // Forces given while the object is inactive are dropped, not saved up for its return.
    body->AddForce({100, 0, 0}, ForceMode::Impulse);
    body->AddExplosionForce(100, {1, 0, 0}, 5);
    body->gameObject()->SetActive(true);
    EXPECT_EQ(body->velocity(), glm::vec3(0));
}

// ---- force modes ----

struct ForceCase {
    std::string name;
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, force 4 along x
};

class ForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityByTheirOwnRule) {
    Rigidbody* body = Ball({0, 0, 0});
    body->set_useGravity(false);
    body->set_mass(2);
    body->AddForce({4, 0, 0}, GetParam().mode);
    Step();
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f);
    Step();  // forces last one step; impulses are one-off
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f);
}

// With mass 2 and force 4 the speeds after one step are 0.04, 0.08, 2 and 4: the first two scale
// with the step length, and Force and Impulse are divided by the mass. All four differ, so no mode
// can pass for another.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 4.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 4.0f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 4.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 4.0f}),
                         [](const auto& info) { return info.param.name; });

// A body comes before its collider when a template lists the body first: the sweep is set up once the
// collider arrives, with no warning on the way; a body whose object has two colliders cannot be swept.
TEST_F(RigidbodyTest, ContinuousDetectionWaitsForTheColliderAndWarnsOnlyWhenItCannotSweep) {
    AddBox(MakeObject("Wall", {0, 0, 0}), {0.1f, 10, 10});
    GameObject* go = MakeObject("Bullet", {-5, 0, 0});
    Rigidbody* bullet = AddBody(go);
    bullet->set_useGravity(false);
    bullet->set_collisionDetectionMode(CollisionDetectionMode::Continuous);
    AddSphere(go, 0.1f);
    EXPECT_EQ(log().Count(LogType::Warning), 0u);
    // At 1000 the bullet covers 20 units a step, from x -5 to 15, and would skip the 0.1 wall
    // without a sweep.
    bullet->set_velocity({1000, 0, 0});
    Step(2);
    EXPECT_LT(go->transform()->position().x, 0);

    GameObject* twin = MakeObject("Twin", {5, 5, 0});
    AddSphere(twin, 0.1f);
    AddSphere(twin, 0.2f);
    // The log is not cleared in between, so the count of 1 belongs to the twin alone.
    AddBody(twin)->set_collisionDetectionMode(CollisionDetectionMode::Continuous);
    EXPECT_EQ(log().Count(LogType::Warning), 1u);
}

// ---- explosions ----

struct ExplosionCase {
    std::string name;
    glm::vec3 body;
    float radius;
    float upwards;
    glm::vec3 expectedVelocity;  // force 10 as an impulse, mass 1, explosion at the origin
};

class Explosions : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosions, PushAwayWithLinearFallOff) {
    Rigidbody* body = Ball(GetParam().body, 0.25f);
    body->AddExplosionForce(10, {0, 0, 0}, GetParam().radius, GetParam().upwards, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body->velocity() - GetParam().expectedVelocity), 0, 1e-4f);
}

// The push is 10 * (1 - distance / radius), measured to the body's centre: 8 at distance 1 and 2
// at distance 4. A radius of 0 turns the fall-off off. The upwards modifier changes the direction
// and not the distance: from (0, -1, 0) the push goes along (3, 1, 0), but its strength still uses
// distance 3, which gives 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Explosions,
    ::testing::Values(ExplosionCase{"Close", {1, 0, 0}, 5, 0, {8, 0, 0}},
                      ExplosionCase{"NearTheEdge", {0, 0, -4}, 5, 0, {0, 0, -2}},
                      ExplosionCase{"BeyondTheRadius", {6, 0, 0}, 5, 0, {0, 0, 0}},
                      ExplosionCase{"NoRadiusNoFallOff", {40, 0, 0}, 0, 0, {10, 0, 0}},
                      // The centre seems a unit lower: the push leans upwards.
                      ExplosionCase{
                          "UpwardsModifier", {3, 0, 0}, 5, 1, glm::vec3(3, 1, 0) / std::sqrt(10.0f) * 4.0f},
                      ExplosionCase{"AtTheCentreNoDirection", {0, 0, 0}, 5, 0, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

// ---- continuous collision detection ----

struct SweepCase {
    std::string name;
    CollisionDetectionMode mode;
    bool passesThrough;
};

class FastBodies : public RigidbodyTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(FastBodies, OnlyDiscreteDetectionLetsThemThroughThinWalls) {
    AddBox(MakeObject("Wall", {0, 0, 0}), {0.1f, 10, 10});
    Rigidbody* bullet = Ball({-5, 0, 0}, 0.1f);
    bullet->set_useGravity(false);
    bullet->set_collisionDetectionMode(GetParam().mode);
    bullet->set_velocity({1000, 0, 0});  // 20 units a step
    Step(2);
    // Two steps are enough: unswept, the bullet stands at x 15 after the first. The side of the
    // wall it ends on tells whether it passed.
    EXPECT_EQ(bullet->transform()->position().x > 0, GetParam().passesThrough);
}

INSTANTIATE_TEST_SUITE_P(Modes, FastBodies,
                         ::testing::Values(SweepCase{"Discrete", CollisionDetectionMode::Discrete, true},
                                           SweepCase{"Continuous", CollisionDetectionMode::Continuous, false},
                                           SweepCase{"ContinuousDynamic",
                                                     CollisionDetectionMode::ContinuousDynamic, false},
                                           SweepCase{"ContinuousSpeculative",
                                                     CollisionDetectionMode::ContinuousSpeculative, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
