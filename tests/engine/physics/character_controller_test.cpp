/*
 * Drives a CharacterController through Move against a floor and a wall, and checks where it ends
 * up and what it reports. Positions are read from the transform right after the moves, while
 * collisionFlags and isGrounded describe the latest Move. Only the trigger test steps the physics,
 * because contact callbacks are what it listens for.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::ContactRecorder;
using testing::MakeObject;
using testing::PhysicsTest;

// A capsule of radius 0.5 standing with its centre at y = 1 on a floor whose top is y = 0; a wall
// whose face is at x = 1.5 runs along z.
class MoverTest : public PhysicsTest {
  protected:
    void SetUp() override {
        AddBox(MakeObject("Floor", {0, -0.5f, 0}), {40, 1, 40});
        // Layer 6 lets one test switch off contact with this wall and keep the floor on layer 0.
        AddBox(MakeObject("WallX", {2, 1, 0}, 6), {1, 4, 40});
        mover = MakeObject("Mover", {0, 1, 0})->AddComponent<CharacterController>();
    }
    glm::vec3 At() const { return mover->transform()->position(); }
    CharacterController* mover = nullptr;
};

TEST_F(MoverTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    for (int i = 0; i < 20; ++i) mover->Move({0.2f, 0, 0.2f});
    // Stopped a skin short of the wall, and the sideways part of every move carried on.
    EXPECT_NEAR(At().x, 1.5f - 0.5f - mover->skinWidth, 0.01f);
    // 20 moves of 0.2 add up to 4, so the wall took nothing from the motion along it.
    EXPECT_NEAR(At().z, 4.0f, 0.01f);
    EXPECT_TRUE(HasFlag(mover->collisionFlags(), CollisionFlags::Sides));
    // These moves had no downward part, so standing over the floor does not count as grounded.
    EXPECT_FALSE(mover->isGrounded());
}

TEST_F(MoverTest, StopsInACorner) {
    AddBox(MakeObject("WallZ", {0, 1, 3}), {40, 4, 1});  // face at z = 2.5
    // The mover needs about 5 moves to reach the wall in x and 10 to reach the one in z; the rest
    // press it into the corner.
    for (int i = 0; i < 20; ++i) mover->Move({0.2f, 0, 0.2f});
    const glm::vec3 corner = At();
    EXPECT_NEAR(corner.x, 1.0f - mover->skinWidth, 0.01f);
    EXPECT_NEAR(corner.z, 2.0f - mover->skinWidth, 0.01f);
    mover->Move({0.2f, 0, 0.2f});
    // Sliding off one wall must not push the mover into or along the other.
    EXPECT_NEAR(glm::length(At() - corner), 0, 1e-3f);
}

TEST_F(MoverTest, AFallLandsOnTheFloorAndIsGrounded) {
    mover->transform()->SetPosition({0, 3, 0});
    // The moves total 5 units down but only about 2 are free, so the last ones still press on the
    // floor and keep the mover grounded.
    for (int i = 0; i < 10; ++i) mover->Move({0, -0.5f, 0});
    EXPECT_NEAR(At().y, 1 + mover->skinWidth, 0.01f);
    EXPECT_TRUE(mover->isGrounded());
    mover->Move({0, 0.5f, 0});
    EXPECT_FALSE(mover->isGrounded());
    EXPECT_EQ(mover->collisionFlags(), CollisionFlags::None);
}

TEST_F(MoverTest, WalksThroughTriggersAndHearsThem) {
    AddBox(MakeObject("Collectible", {0, 1, 3}), glm::vec3(1), true);
    auto* heard = mover->gameObject()->AddComponent<ContactRecorder>();
    std::vector<std::string> all;
    for (int i = 0; i < 30; ++i) {
        mover->Move({0, 0, 0.25f});
        // Each move is followed by a step so that the callbacks for the new position arrive. Stay
        // entries are dropped below because their number depends on how many steps the overlap
        // lasts.
        Step();
        for (const std::string& s : heard->TakeLog())
            if (s != "TriggerStay:Collectible") all.push_back(s);
    }
    EXPECT_GT(At().z, 7);  // nothing stopped it
    EXPECT_EQ(all, (std::vector<std::string>{"TriggerEnter:Collectible", "TriggerExit:Collectible"}));
}

TEST_F(MoverTest, WallsOnLayersItDoesNotMeetAreWalkedThrough) {
    Physics::IgnoreLayerCollision(0, 6);  // the mover is on layer 0, the wall on layer 6
    for (int i = 0; i < 20; ++i) mover->Move({0.2f, 0, 0});
    EXPECT_NEAR(At().x, 4, 1e-4f);
}

TEST_F(MoverTest, RaysHitTheMoverWhereMoveLeftIt) {
    mover->Move({0, 0, 5});
    // No step or SyncTransforms comes between: Move itself brings the mover up to date for
    // queries.
    const auto hit = Physics::Raycast(Ray({-5, 1, 5}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mover);
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-3f);
}

TEST_F(MoverTest, AMoverThatTakesNoPartDoesNotMove) {
    mover->set_enabled(false);
    EXPECT_EQ(mover->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(At(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(log().Contains(LogType::Error, "not active"));
    mover->set_enabled(true);
    // A move that is not finite is dropped whole; a NaN that got into the position would fail the
    // comparison below.
    mover->Move({NAN, 0, 0});
    EXPECT_EQ(At(), glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine
