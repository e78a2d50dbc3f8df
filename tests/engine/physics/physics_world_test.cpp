/*
 * Drives the physics world step by step and compares the contact callbacks heard by recorder
 * components with expected logs. The fixture tests cover triggers, while the solid-contact and
 * pile tests own a Runtime and advance it with Tick. TakeLog hands over what was heard since the
 * last call, so a check covers just the steps in between, and a log left untaken would leak into
 * the next check. Entries read as the event, a colon and the name of the other object.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBody;
using testing::AddBox;
using testing::AddSphere;
using testing::ContactRecorder;
using testing::MakeObject;
using testing::PhysicsTest;
using Log = std::vector<std::string>;

// ---- trigger sequences of a body moving in and out ----

enum class Mover { KinematicBody, PlainCollider, TriggerOverPoint };

// One row of the test table. xs and markerLogs run in parallel, and the test indexes both with the
// step number, so they must have the same length.
struct PassCase {
    std::string name;
    Mover mover;
    std::vector<float> xs;        // the marker's x at each step
    std::vector<Log> markerLogs;  // what the marker hears at each step
    bool ignoreLayers = false;
};

class TriggerPass : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// A field (a 2-unit box on layer 8, a trigger unless the marker itself is the trigger) sits at the
// origin; a marker (a sphere of radius 0.5 on layer 9) is placed at each step's x and stepped.
TEST_P(TriggerPass, EnterStayExitFollowTheOverlap) {
    const PassCase& c = GetParam();
    if (c.ignoreLayers) Physics::IgnoreLayerCollision(8, 9);
    GameObject* field = MakeObject("Field", {0, 0, 0}, 8);
    AddBox(field, glm::vec3(2), c.mover != Mover::TriggerOverPoint);
    auto* fieldLog = field->AddComponent<ContactRecorder>();
    GameObject* marker = MakeObject("Marker", {c.xs[0], 0, 0}, 9);
    AddSphere(marker, 0.5f, c.mover == Mover::TriggerOverPoint);
    if (c.mover == Mover::KinematicBody) AddBody(marker, true);
    auto* markerLog = marker->AddComponent<ContactRecorder>();

    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        marker->transform()->SetPosition({c.xs[i], 0, 0});
        Step();
        const Log heard = markerLog->TakeLog();
        EXPECT_EQ(heard, c.markerLogs[i]) << "step " << i;
        // The field hears the same, about the marker.
        Log mirrored;
        // Keeps the event and swaps the name after the colon: "TriggerEnter:Field" becomes
        // "TriggerEnter:Marker". Both sides must report the same event in the same step.
        for (std::string s : heard)
            mirrored.push_back(s.replace(s.find(':') + 1, std::string::npos, "Marker"));
        EXPECT_EQ(fieldLog->TakeLog(), mirrored) << "step " << i;
    }
}

const Log kNothing{};
const Log kEnter{"TriggerEnter:Field"};
const Log kStay{"TriggerStay:Field"};
const Log kExit{"TriggerExit:Field"};

// The field spans -1 to 1 and the marker has a radius of 0.5, so they overlap while the marker's x
// is within 1.5 of zero: at -1.2 it reaches -0.7 and enters, at 3 it is clear. Overlap is judged
// where the marker stands at each step, not along the way, so a jump from -3 to 3 is heard by
// nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPass,
    ::testing::Values(PassCase{"KinematicMarkerCrossesAField",
                               Mover::KinematicBody,
                               {-3, -1.2f, 0, 1.2f, 3, 4},
                               {kNothing, kEnter, kStay, kStay, kExit, kNothing}},
                      PassCase{"PlainColliderCrossesAField",
                               Mover::PlainCollider,
                               {-3, -1.2f, 0, 1.2f, 3},
                               {kNothing, kEnter, kStay, kStay, kExit}},
                      PassCase{"MovingTriggerOverAStillPoint",
                               Mover::TriggerOverPoint,
                               {-3, 0, 0, -3},
                               {kNothing, kEnter, kStay, kExit}},
                      PassCase{
                          "InAndOutAndInAgain", Mover::KinematicBody, {0, 3, 0}, {kEnter, kExit, kEnter}},
                      PassCase{"JumpingClearOverTheFieldTouchesNothing",
                               Mover::KinematicBody,
                               {-3, 3, -3},
                               {kNothing, kNothing, kNothing}},
                      PassCase{"IgnoredLayersNeverMeet",
                               Mover::KinematicBody,
                               {-3, 0, 3},
                               {kNothing, kNothing, kNothing},
                               true}),
    [](const auto& info) { return info.param.name; });

// ---- switching colliders off ----

class ContactTest : public PhysicsTest {
  protected:
    // Starts each test in the middle of a contact: the marker lies inside the field, the enter has
    // been heard and both logs are emptied. The next step therefore yields a stay unless the test
    // changes something first.
    void SetUp() override {
        field = MakeObject("Field", {0, 0, 0});
        fieldBox = AddBox(field, glm::vec3(2), true);
        fieldLog = field->AddComponent<ContactRecorder>();
        marker = MakeObject("Marker", {0, 0, 0});
        markerBall = AddSphere(marker, 0.5f);
        AddBody(marker, true);
        markerLog = marker->AddComponent<ContactRecorder>();
        Step();
        ASSERT_EQ(markerLog->TakeLog(), kEnter);
        fieldLog->TakeLog();
    }
    GameObject* field = nullptr;
    BoxCollider* fieldBox = nullptr;
    ContactRecorder* fieldLog = nullptr;
    GameObject* marker = nullptr;
    SphereCollider* markerBall = nullptr;
    ContactRecorder* markerLog = nullptr;
};

TEST_F(ContactTest, DisablingAColliderEndsItsContactsWithoutAnExit) {
    fieldBox->set_enabled(false);
    Step(3);
    EXPECT_EQ(markerLog->TakeLog(), kNothing);
    EXPECT_EQ(fieldLog->TakeLog(), kNothing);
    const auto hit = Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}));  // the field's face would be first
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, markerBall);

    fieldBox->set_enabled(true);  // still overlapping: a fresh enter, not a stay
    Step();
    EXPECT_EQ(markerLog->TakeLog(), kEnter);
    Step();
    EXPECT_EQ(markerLog->TakeLog(), kStay);
}

TEST_F(ContactTest, DeactivatingOrDestroyingAnObjectEndsItsContactsWithoutAnExit) {
    marker->SetActive(false);
    Step();
    EXPECT_EQ(fieldLog->TakeLog(), Log{});
    // Coming back while still overlapping counts as a new contact, so the field hears an enter and
    // not a stay.
    marker->SetActive(true);
    Step();
    EXPECT_EQ(fieldLog->TakeLog(), Log{"TriggerEnter:Marker"});

    Object::Destroy(marker);
    Step();  // the marker goes at the end of this frame, after the step
    EXPECT_EQ(fieldLog->TakeLog(), Log{"TriggerStay:Marker"});
    Step(3);
    EXPECT_EQ(fieldLog->TakeLog(), Log{});
}

TEST_F(ContactTest, ExitsComeBeforeEntersWithinAStep) {
    // Next spans x from 2 to 4, clear of the marker's reach of 0.5 until the marker is moved. The
    // step and the emptied log that follow remove the stay that the field still causes.
    GameObject* next = MakeObject("Next", {3, 0, 0});
    AddBox(next, glm::vec3(2), true);
    Step();
    markerLog->TakeLog();
    marker->transform()->SetPosition({3, 0, 0});  // out of the field and into the next in one step
    Step();
    EXPECT_EQ(markerLog->TakeLog(), (Log{"TriggerExit:Field", "TriggerEnter:Next"}));
}

TEST_F(ContactTest, PairsAreDeliveredInRegistrationOrder) {
    // Moves out of the field first and drops the exit, so that the last step holds nothing but the
    // three enters.
    marker->transform()->SetPosition({10, 0, 0});
    Step();
    markerLog->TakeLog();
    // Created in the order C, A, B, so an order by name would not pass for registration order.
    for (const char* name : {"C", "A", "B"}) AddBox(MakeObject(name, {20, 0, 0}), glm::vec3(2), true);
    marker->transform()->SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(markerLog->TakeLog(), (Log{"TriggerEnter:C", "TriggerEnter:A", "TriggerEnter:B"}));
}

// Switches the marker's collider off as soon as the field hears of it.
class Catcher : public Behaviour {
  public:
    void OnTriggerStay(Collider* other) override { other->set_enabled(false); }
};

TEST_F(ContactTest, ACallbackThatSwitchesAColliderOffEndsItsDeliveries) {
    field->AddComponent<Catcher>();
    Step();
    // The field is registered first, so it hears the stay first and switches the marker off: the
    // marker's own components never hear it.
    EXPECT_EQ(fieldLog->TakeLog(), (Log{"TriggerStay:Marker"}));
    EXPECT_EQ(markerLog->TakeLog(), kNothing);
    EXPECT_FALSE(markerBall->enabled());
}

class Thrower : public Behaviour {
  public:
    void OnTriggerStay(Collider*) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    // The thrower is added between the two recorders, so there is one listener before it and one
    // after it on the same object. Both must hear the stay.
    marker->AddComponent<Thrower>();
    marker->AddComponent<ContactRecorder>();
    Step();
    EXPECT_TRUE(log().Contains(LogType::Exception, "boom"));
    EXPECT_EQ(markerLog->TakeLog(), kStay);
    EXPECT_EQ(marker->GetComponents<ContactRecorder>()[1]->TakeLog(), kStay);
}

TEST_F(ContactTest, DisabledBehavioursStillHearTheirObjectsContacts) {
    markerLog->set_enabled(false);
    Step();
    EXPECT_EQ(markerLog->TakeLog(), kStay);
}

class Stepper : public Behaviour {
  public:
    void OnTriggerStay(Collider*) override { PhysicsWorld::Get().Step(0.02f); }
};

TEST_F(ContactTest, AStepAskedForFromACallbackIsRefused) {
    marker->AddComponent<Stepper>();
    Step();
    EXPECT_TRUE(log().Contains(LogType::Error, "a step was asked for during a step"));
    EXPECT_EQ(markerLog->TakeLog(), kStay);
    // The step after the refusal still runs and delivers as usual, although the callback asks
    // again.
    Step();
    EXPECT_EQ(markerLog->TakeLog(), kStay);
}

// ---- solid contacts ----

TEST(SolidContacts, ABallLandingHearsEnterStayAndExitWithNormalsFacingEachSide) {
    Runtime runtime;
    GameObject* ground = MakeObject("Ground", {0, -0.5f, 0});
    AddBox(ground, {20, 1, 20});
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* ball = MakeObject("Ball", {0, 1, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    auto* ballLog = ball->AddComponent<ContactRecorder>();

    Log heard;
    // A hundred ticks of 0.02 make two seconds. Repeats in a row are folded into one entry, so
    // dozens of stays count once; a bounce off the ground would still show, as an exit and a
    // second enter.
    for (int i = 0; i < 100; ++i) {
        runtime.Tick(0.02);
        for (const std::string& s : ballLog->TakeLog())
            if (heard.empty() || heard.back() != s) heard.push_back(s);
    }
    EXPECT_EQ(heard, (Log{"CollisionEnter:Ground", "CollisionStay:Ground"}));
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    // A contact normal points towards the side that hears it: up for the ball, down for the
    // ground. rigidbody is the other side's body, hence null in the ball's record, since the
    // ground has none.
    ASSERT_GT(ballLog->lastCollision.contactCount(), 0);
    EXPECT_GT(ballLog->lastCollision.GetContact(0).normal.y, 0.99f);
    EXPECT_EQ(ballLog->lastCollision.collider, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(ballLog->lastCollision.rigidbody, nullptr);
    ASSERT_GT(groundLog->lastCollision.contactCount(), 0);
    EXPECT_LT(groundLog->lastCollision.GetContact(0).normal.y, -0.99f);
    EXPECT_EQ(groundLog->lastCollision.rigidbody, ball->GetComponent<Rigidbody>());

    ball->transform()->SetPosition({0, 5, 0});  // teleported up
    runtime.Tick(0.02);
    EXPECT_EQ(ballLog->TakeLog(), (Log{"CollisionExit:Ground"}));
    EXPECT_EQ(ballLog->lastCollision.contactCount(), 0);
}

TEST(SolidContacts, TheCollidersOfOneBodyNeverMeet) {
    Runtime runtime;
    AddBox(MakeObject("Ground", {0, -0.5f, 0}), {20, 1, 20});
    GameObject* crate = MakeObject("Crate", {0, 0.5f, 0});
    AddBox(crate, glm::vec3(1));
    AddBox(crate, glm::vec3(3), true);  // a sensor around the crate
    AddBody(crate);
    auto* heard = crate->AddComponent<ContactRecorder>();
    GameObject* handle = MakeObject("Handle", {0, 1.2f, 0});
    handle->transform()->SetParent(crate->transform());
    AddBox(handle, {0.4f, 0.4f, 0.4f});  // overlaps the crate, and rides on it
    runtime.Tick(50, 0.02);
    // The sensor reaches from y -1 to 2 and so into the ground, which means the log need not be
    // empty; what must not appear are the names of the body's own objects.
    for (const std::string& s : heard->log) EXPECT_EQ(s.find("Crate"), std::string::npos) << s;
    for (const std::string& s : heard->log) EXPECT_EQ(s.find("Handle"), std::string::npos) << s;
    // Nothing inside the body pushed it: it rests on the ground where it was put.
    EXPECT_NEAR(glm::length(crate->transform()->position() - glm::vec3(0, 0.5f, 0)), 0, 0.02f);
}

TEST(SolidContacts, SceneryAndKinematicBodiesReportNothingToEachOther) {
    Runtime runtime;
    GameObject* wall = MakeObject("Wall", {0, 0, 0});
    AddBox(wall, glm::vec3(2));
    auto* wallLog = wall->AddComponent<ContactRecorder>();
    // The paddle spans x -0.5 to 1.5 and is deep inside the wall, yet neither side can be moved by
    // a contact, so no solid contact is reported.
    GameObject* paddle = MakeObject("Paddle", {0.5f, 0, 0});
    AddBox(paddle, glm::vec3(2));
    AddBody(paddle, true);
    runtime.Tick(3, 0.02);
    EXPECT_TRUE(wallLog->log.empty());
}

// ---- reproducibility ----

// A pile of boxes and balls dropped onto a floor and onto each other; the poses after two seconds.
std::vector<float> RunPile() {
    // The Runtime is local, so each run builds its world from scratch and drops it on return.
    Runtime runtime;
    AddBox(MakeObject("Floor", {0, -0.5f, 0}), {30, 1, 30});
    // Staggers the pieces: five columns in x, 0.45 more height for each piece, and seven offsets
    // in z. The last one, i 39, starts at (1.4, 18.55, 0.6).
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 at(static_cast<float>(i % 5) * 0.7f - 1.4f, 1.0f + static_cast<float>(i) * 0.45f,
                           static_cast<float>((i * 3) % 7) * 0.3f - 0.9f);
        GameObject* go = MakeObject("Piece", at);
        go->transform()->SetEulerAngles({static_cast<float>(i * 17), static_cast<float>(i * 29), 0});
        if (i % 2 == 0) {
            AddBox(go, {0.6f, 0.4f, 0.5f});
        } else {
            AddSphere(go, 0.3f);
        }
        AddBody(go)->set_angularVelocity({0, static_cast<float>(i % 3), 0});
    }
    runtime.Tick(100, 0.02);
    std::vector<float> poses;
    // Seven floats per root object: position x, y, z, then the rotation as w, x, y, z. The result
    // depends on the order of AllRootObjects, which has to be the same in both runs.
    for (GameObject* root : AllRootObjects()) {
        const glm::vec3 p = root->transform()->position();
        const glm::quat q = root->transform()->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST(Determinism, TheSameSceneSteppedTwiceGivesBitIdenticalPoses) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    // The floor and 40 pieces make 41 records; record 40 is the last piece, and offset 1 in it is
    // its height.
    ASSERT_EQ(first.size(), 41u * 7u);
    // Compares bytes, not values, so even a 0 and a -0 would count as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And the pile did move and settle: the top piece came down from about 18.5.
    EXPECT_LT(first[40 * 7 + 1], 10.0f);
}

}  // namespace
}  // namespace engine
