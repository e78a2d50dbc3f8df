/*
 * Checks the static Physics queries and the reflected beam built on ray casting. The first half
 * places boxes and spheres and tests which collider a ray or overlap query returns, under layer
 * masks, trigger settings, length limits and moved transforms. The second half is a table of small
 * mirror scenes: Build creates the pieces, RaycastWithReflections follows the beam, and the test
 * compares its corner points and the reason it ended. Layer numbers link the two steps, since they
 * tell the query what counts as the eye and what as a stop.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddSphere;
using testing::MakeObject;
using testing::PhysicsTest;

// These are layer numbers, not masks; shift them, as in 1 << kEye, before passing them to a query.
constexpr int kEye = 18;
constexpr int kStop = 19;
constexpr int kMirrorLayer = 3;
// Measured along x, the face of a turned mirror lies 0.1 / cos(45) = 0.141 in front of its centre.
const float kHalfDiagonal = 0.1f * std::sqrt(2.0f);  // a 0.2-thick mirror turned 45 degrees

// ---- closest hit and layer masks ----

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, ReturnsTheClosestHitWithPointNormalDistanceAndCollider) {
    // The farther box is created first, so returning the first one registered would fail.
    AddBox(MakeObject("Far", {10, 0, 0}), glm::vec3(2));
    BoxCollider* near = AddBox(MakeObject("Near", {5, 0, 0}), glm::vec3(2));
    const auto hit = Physics::Raycast(Ray({0, 0.5f, 0}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->gameObject()->name(), "Near");
    // The near box is 2 wide around x = 5, so its face is at x = 4.
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_NEAR(glm::length(hit->point - glm::vec3(4, 0.5f, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - glm::vec3(-1, 0, 0)), 0, 1e-4f);
}

TEST_F(RaycastTest, CurvedSurfacesGiveTheirTrueNormal) {
    AddSphere(MakeObject("Ball", {0, 0, 5}), 1);
    const auto hit = Physics::Raycast(Ray({0, 0.5f, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    const glm::vec3 expected = glm::normalize(hit->point - glm::vec3(0, 0, 5));
    EXPECT_NEAR(glm::length(hit->normal - expected), 0, 1e-3f);
    // The ray passes 0.5 above the centre of a unit sphere, so it enters sqrt(1 - 0.25) = 0.866
    // before z = 5, at about 4.134.
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(0.75f), 2e-3f);
}

// One mask and trigger setting, with the name of the object the ray should find.
struct MaskCase {
    std::string name;
    int mask;
    TriggerQuery triggers;
    std::string expected;  // empty: no hit
};

class RaycastMasks : public PhysicsTest, public ::testing::WithParamInterface<MaskCase> {};

// Along +x: a trigger on layer 5 at 2, a box on "Ignore Raycast" (2) at 4, a box on layer 8 at 6
// and one on layer 9 at 8.
TEST_P(RaycastMasks, PickTheClosestHitOnAnAllowedLayer) {
    AddBox(MakeObject("Trigger5", {2, 0, 0}, 5), glm::vec3(1), true);
    AddBox(MakeObject("Ignored2", {4, 0, 0}, 2), glm::vec3(1));
    AddBox(MakeObject("Box8", {6, 0, 0}, 8), glm::vec3(1));
    AddBox(MakeObject("Box9", {8, 0, 0}, 9), glm::vec3(1));
    const auto hit = Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), 100, GetParam().mask, GetParam().triggers);
    EXPECT_EQ(hit ? hit->gameObject()->name() : "", GetParam().expected);
}

// The second and third rows differ only in their mask: the default one passes over layer 2 and
// finds Box8, while kAllLayers stops at Ignored2. In OnlyLayer9 the nearer Box8 must not block the
// ray, because colliders outside the mask are passed through.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastMasks,
    ::testing::Values(
        MaskCase{"DefaultSkipsIgnoreRaycast", Physics::kDefaultRaycastLayers, TriggerQuery::Collide,
                 "Trigger5"},
        MaskCase{"TriggersCanBeSkipped", Physics::kDefaultRaycastLayers, TriggerQuery::Ignore, "Box8"},
        MaskCase{"AllLayersHitIgnoreRaycast", Physics::kAllLayers, TriggerQuery::Ignore, "Ignored2"},
        MaskCase{"OnlyLayer9", 1 << 9, TriggerQuery::Collide, "Box9"},
        MaskCase{"TwoLayers", (1 << 9) | (1 << 8), TriggerQuery::Collide, "Box8"},
        MaskCase{"NoLayer", 0, TriggerQuery::Collide, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(RaycastTest, DistancesAreInWorldUnitsWhateverTheLengthOfTheDirection) {
    AddBox(MakeObject("Box", {5, 0, 0}), glm::vec3(2));
    Ray ray;
    // With a length of 3, a distance counted in multiples of the direction would come out as 4 / 3
    // instead of 4.
    ray.direction = {3, 0, 0};  // set directly, not normalised by the constructor
    const auto hit = Physics::Raycast(ray, 4.5f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_NEAR(hit->point.x, 4, 1e-4f);
}

TEST_F(RaycastTest, StopsAtItsMaximumDistanceAndMissesFromInside) {
    AddBox(MakeObject("Box", {5, 0, 0}), glm::vec3(2));
    // The face is at distance 4, so 3.9 falls just short and 4.1 just reaches it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), 3.9f));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), 4.1f));
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {1, 0, 0})));  // the origin is inside the box
}

TEST_F(RaycastTest, BadRaysAreReportedAndHitNothing) {
    AddBox(MakeObject("Box", {5, 0, 0}), glm::vec3(2));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(0)));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(NAN, 0, 0), glm::vec3(1, 0, 0)));
    // Counted before the negative-length ray below, so only the zero direction and the NaN origin
    // have to be reported.
    EXPECT_EQ(log().Count(LogType::Error), 2u);
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0), glm::vec3(1, 0, 0), -1));
}

TEST_F(RaycastTest, MovedCollidersAreSeenAfterAStepOrASync) {
    GameObject* box = MakeObject("Box", {5, 0, 0});
    AddBox(box, glm::vec3(2));
    box->transform()->SetPosition({5, 10, 0});
    // Setting a transform does not update the query world by itself; SyncTransforms or a step
    // does.
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));  // still where the world last saw it
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));
    box->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));
}

TEST_F(RaycastTest, OverlapQueriesListCollidersInRegistrationOrder) {
    SphereCollider* b = AddSphere(MakeObject("B", {1, 0, 0}), 0.5f);
    BoxCollider* a = AddBox(MakeObject("A", {-1, 0, 0}), glm::vec3(1), true);
    AddBox(MakeObject("Far", {5, 0, 0}), glm::vec3(1));
    // Sits right at the query centre, so only the mask keeps it out of the results.
    AddBox(MakeObject("OtherLayer", {0, 0, 0}, 7), glm::vec3(1));
    const int notSeven = ~(1 << 7);
    // Both are equally far from the centre, and b comes first because it was added first.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, notSeven), (std::vector<Collider*>{b, a}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, notSeven, TriggerQuery::Ignore),
              (std::vector<Collider*>{b}));
    // The second argument holds half sizes: the box spans x = -2.6 to -1.4 and reaches a, whose
    // left side is at -1.5. Read as a full size it would end at -1.7 and miss. The quaternion
    // lists w first, so this one is no rotation.
    EXPECT_EQ(Physics::OverlapBox({-2, 0, 0}, glm::vec3(0.6f), glm::quat(1, 0, 0, 0), notSeven),
              (std::vector<Collider*>{a}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());
}

// ---- the in-eye beam ----

enum class Piece { Mirror, Stop, Eye };

struct Placed {
    Piece piece;
    glm::vec3 position;
    float turnY = 0;  // degrees
};

// One scene with the limits of the query and the path expected from it.
struct BeamCase {
    std::string name;
    std::vector<Placed> scene;
    // Counts ray casts, not bounces: one mirror and then the eye take 2, so a limit of 1 ends the
    // beam at the mirror.
    int maxCasts;
    // Covers the whole path, so each leg uses up part of what is left for the next.
    float maxLength;
    BeamEnd end;
    // Starts with the emitter, then has one point for each surface met, or the free end of the
    // beam after a miss.
    std::vector<glm::vec3> points;
    int layerMask = Physics::kAllLayers;
};

class ReflectedBeamTest : public PhysicsTest, public ::testing::WithParamInterface<BeamCase> {
  protected:
    void Build(const std::vector<Placed>& scene) {
        for (const Placed& p : scene) {
            // Anything that is neither eye nor stop goes on the mirror layer, and the layer alone
            // decides what the beam does there.
            const int layer = p.piece == Piece::Eye ? kEye : p.piece == Piece::Stop ? kStop : kMirrorLayer;
            GameObject* go = MakeObject(p.piece == Piece::Eye ? "Eye" : "Surface", p.position, layer);
            go->transform()->SetEulerAngles({0, p.turnY, 0});
            // The eye is a 1-unit cube, so its face is 0.5 before its centre; the other pieces are
            // plates 0.2 thick along their local x.
            AddBox(go, p.piece == Piece::Eye ? glm::vec3(1) : glm::vec3(0.2f, 4, 4));
        }
    }
};

// The emitter sits at the origin and shoots along +x. A mirror turned 45 degrees at x = 5 sends the
// beam along +z from x = kM; a second one at z = 5 sends it along +x again from z = kM. Surfaces are
// 0.2 thick and face along x unless turned.
TEST_P(ReflectedBeamTest, BouncesOffMirrorsUntilItMeetsTheEyeOrAStop) {
    const BeamCase& c = GetParam();
    Build(c.scene);
    ReflectionQuery query;
    query.layerMask = c.layerMask;
    // The mirror layer is named in neither mask, and a surface hit on such a layer reflects the
    // beam.
    query.targetLayers = 1 << kEye;
    query.stopLayers = 1 << kStop;
    query.maxCasts = c.maxCasts;
    query.maxLength = c.maxLength;
    const ReflectedBeam beam = RaycastWithReflections(Ray({0, 0, 0}, {1, 0, 0}), query);
    EXPECT_EQ(beam.end, c.end);
    // Must stop the test on a mismatch, since the loop below indexes both lists up to the expected
    // size.
    ASSERT_EQ(beam.points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i)
        EXPECT_NEAR(glm::length(beam.points[i] - c.points[i]), 0, 2e-3f) << "point " << i;
    if (c.end == BeamEnd::Target) {
        ASSERT_NE(beam.target(), nullptr);
        EXPECT_EQ(beam.target()->gameObject()->name(), "Eye");
    } else {
        // A beam that was stopped, ran out of casts or missed must not report a target.
        EXPECT_EQ(beam.target(), nullptr);
    }
}

// Where the beam meets a turned mirror centred at 5: 5 - 0.141 = 4.859, on the face and not at the
// centre.
const float kM = 5 - kHalfDiagonal;

// In MissEndsAfterTheRemainingLength the first leg uses kM of the 20 units, so the second runs 20
// - kM = 15.141 along z. TooShortToReachTheEye has 4 units for a face at 4.5 and ends in the open
// at x = 4. The stop in StopAfterAMirror is turned 90 degrees so that its thin side faces the beam
// coming along z, which puts the hit at 4 - 0.1 = 3.9. With no casts allowed, the emitter is the
// only point.
INSTANTIATE_TEST_SUITE_P(
    InEye, ReflectedBeamTest,
    ::testing::Values(
        BeamCase{"StraightIntoTheEye",
                 {{Piece::Eye, {5, 0, 0}}},
                 3,
                 50,
                 BeamEnd::Target,
                 {{0, 0, 0}, {4.5f, 0, 0}}},
        BeamCase{"StopSurfaceInFrontOfTheEye",
                 {{Piece::Stop, {3, 0, 0}}, {Piece::Eye, {6, 0, 0}}},
                 3,
                 50,
                 BeamEnd::Stopped,
                 {{0, 0, 0}, {2.9f, 0, 0}}},
        BeamCase{"OneMirrorIntoTheEye",
                 {{Piece::Mirror, {5, 0, 0}, 45}, {Piece::Eye, {kM, 0, 6}}},
                 3,
                 50,
                 BeamEnd::Target,
                 {{0, 0, 0}, {kM, 0, 0}, {kM, 0, 5.5f}}},
        BeamCase{"TwoMirrorsIntoTheEye",
                 {{Piece::Mirror, {5, 0, 0}, 45}, {Piece::Mirror, {kM, 0, 5}, 45}, {Piece::Eye, {9, 0, kM}}},
                 3,
                 50,
                 BeamEnd::Target,
                 {{0, 0, 0}, {kM, 0, 0}, {kM, 0, kM}, {8.5f, 0, kM}}},
        BeamCase{"OutOfBouncesBeforeTheEye",
                 {{Piece::Mirror, {5, 0, 0}, 45}, {Piece::Eye, {kM, 0, 6}}},
                 1,
                 50,
                 BeamEnd::OutOfCasts,
                 {{0, 0, 0}, {kM, 0, 0}}},
        BeamCase{"NoCastsDrawsNothingBeyondTheEmitter",
                 {{Piece::Eye, {5, 0, 0}}},
                 0,
                 50,
                 BeamEnd::OutOfCasts,
                 {{0, 0, 0}}},
        BeamCase{"MissEndsAfterTheRemainingLength",
                 {{Piece::Mirror, {5, 0, 0}, 45}},
                 3,
                 20,
                 BeamEnd::Missed,
                 {{0, 0, 0}, {kM, 0, 0}, {kM, 0, 20 - kM}}},
        BeamCase{"TooShortToReachTheEye",
                 {{Piece::Eye, {5, 0, 0}}},
                 3,
                 4,
                 BeamEnd::Missed,
                 {{0, 0, 0}, {4, 0, 0}}},
        BeamCase{"StopAfterAMirror",
                 {{Piece::Mirror, {5, 0, 0}, 45}, {Piece::Stop, {kM, 0, 4}, 90}, {Piece::Eye, {kM, 0, 8}}},
                 3,
                 50,
                 BeamEnd::Stopped,
                 {{0, 0, 0}, {kM, 0, 0}, {kM, 0, 3.9f}}},
        // Mirrors outside the mask are not there for the beam: it goes straight on to the eye.
        BeamCase{"MirrorOutsideTheMask",
                 {{Piece::Mirror, {5, 0, 0}, 45}, {Piece::Eye, {8, 0, 0}}},
                 3,
                 50,
                 BeamEnd::Target,
                 {{0, 0, 0}, {7.5f, 0, 0}},
                 ~(1 << kMirrorLayer)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
