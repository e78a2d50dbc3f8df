/*
 * Moves physics bodies into and out of contact and checks that CollisionDetector passes the
 * trigger and collision callbacks of its object on as events. Subscribers append to a list of
 * strings, so a test compares both the order and the number of events. The fixture holds one
 * detector on a trigger and one on a solid box, placed far enough apart not to disturb each other.
 */
#include "core/utils/collision_detector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

// A socket (a trigger with a detector) that a rope end (a kinematic sphere) is moved into and out
// of, and a ball dropped onto the socket's solid base, which carries a detector too.
class CollisionDetectorTest : public engine::testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        engine::GameObject* socket = engine::GameObject::Create("Socket");
        socket->AddComponent<engine::BoxCollider>()->set_isTrigger(true);
        socketDetector = socket->AddComponent<CollisionDetector>();
        end = engine::GameObject::Create("End");
        // Starts well outside the socket, so the first contact comes from the move made in the
        // test.
        end->transform()->SetPosition({5, 0, 0});
        end->AddComponent<engine::SphereCollider>()->set_radius(0.2f);
        // Kinematic, so gravity leaves it alone and it stays where the test puts it.
        end->AddComponent<engine::Rigidbody>()->set_isKinematic(true);

        engine::GameObject* base = engine::GameObject::Create("Base");
        base->transform()->SetPosition({0, -10, 0});
        base->AddComponent<engine::BoxCollider>()->set_size({10, 1, 10});
        baseDetector = base->AddComponent<CollisionDetector>();
    }
    // A frame of 0.02 s holds one fixed physics step, so steps and frames can be counted alike.
    void Step(int steps = 1) { Tick(steps, 0.02); }

    engine::GameObject* end = nullptr;
    CollisionDetector* socketDetector = nullptr;
    CollisionDetector* baseDetector = nullptr;
    std::vector<std::string> heard;
};

TEST_F(CollisionDetectorTest, RepublishesTriggerContactsWithTheOtherCollider) {
    auto note = [this](const char* what) {
        return [this, what](engine::Collider* other) {
            heard.push_back(std::string(what) + ":" + other->name());
        };
    };
    socketDetector->TriggerEntered.Subscribe(note("Entered"));
    socketDetector->TriggerStayed.Subscribe(note("Stayed"));
    socketDetector->TriggerExited.Subscribe(note("Exited"));
    end->transform()->SetPosition({0, 0, 0});
    // The first step reports the entry and the second the stay. The single step after moving away
    // reports the exit.
    Step(2);
    end->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Entered:End", "Stayed:End", "Exited:End"}));
}

TEST_F(CollisionDetectorTest, RepublishesCollisionsWithTheirContactData) {
    std::vector<std::string> seen;
    baseDetector->CollisionEntered.Subscribe([&](const engine::Collision& c) {
        seen.push_back("Entered:" + c.gameObject->name());
        EXPECT_GT(c.contactCount(), 0);
        EXPECT_LT(c.GetContact(0).normal.y, -0.9f);  // from the ball down into the base
    });
    baseDetector->CollisionExited.Subscribe(
        [&](const engine::Collision& c) { seen.push_back("Exited:" + c.gameObject->name()); });
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    // The ball's lowest point is -9 - 0.5 = -9.5, level with the top of the base at -10 + 0.5, so
    // it starts resting on the surface and does not bounce.
    ball->transform()->SetPosition({0, -9, 0});
    ball->AddComponent<engine::SphereCollider>()->set_radius(0.5f);
    ball->AddComponent<engine::Rigidbody>();
    // Contact lasts through many steps, yet the entry must be published once.
    Step(30);
    // Lifting the ball far above the base ends the contact, and one step is enough to publish the
    // exit.
    ball->transform()->SetPosition({0, 20, 0});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Entered:Ball", "Exited:Ball"}));
}

}  // namespace
}  // namespace game
