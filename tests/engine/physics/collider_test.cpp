/*
 * Checks colliders from three sides: the bounds they report, how ray queries see them, and how
 * they join a Rigidbody. Parameterised tests place one shape under a given scale and turn, or give
 * a mesh collider unusable indices and look for the logged error. Most tests change a collider and
 * query it at once, without a step, so they also fix that such changes take effect immediately.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::AddBody;
using testing::AddBox;
using testing::MakeObject;
using testing::PhysicsTest;

struct BoundsCase {
    std::string name;
    // Runs after the object has been scaled and turned, and returns the collider whose bounds are
    // checked.
    std::function<Collider*(GameObject*)> add;
    glm::vec3 scale;
    float turnY;
    // Written as centre and extents, and extents are half sizes: a sphere of radius 0.75 has
    // extents of 0.75.
    Bounds expected;  // for an object at (1, 2, 3)
};

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, CoverTheShapeAsPlacedNow) {
    GameObject* go = MakeObject("Thing", {1, 2, 3});
    go->transform()->SetLocalScale(GetParam().scale);
    go->transform()->SetEulerAngles({0, GetParam().turnY, 0});
    // Read with no step in between, so the bounds have to come from the current transform.
    const Bounds b = GetParam().add(go)->bounds();
    EXPECT_NEAR(glm::length(b.center - GetParam().expected.center), 0, 1e-4f);
    EXPECT_NEAR(glm::length(b.extents - GetParam().expected.extents), 0, 1e-4f);
}

// Half the diagonal of a 2-unit square, which is how far a 2-unit box reaches along x and z when
// turned 45 degrees about y.
const float kRoot2 = std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderBounds,
    ::testing::Values(BoundsCase{"Sphere",
                                 [](GameObject* go) { return testing::AddSphere(go, 0.75f); },
                                 glm::vec3(1),
                                 0,
                                 {{1, 2, 3}, glm::vec3(0.75f)}},
                      BoundsCase{"ScaledSphereTakesTheLargestScale",
                                 [](GameObject* go) { return testing::AddSphere(go, 0.5f); },
                                 {2, 1, 1},
                                 0,
                                 {{1, 2, 3}, glm::vec3(1)}},
                      BoundsCase{"ScaledBox",
                                 [](GameObject* go) {
                                     // Scale 2 on x makes the box 2 x 2 x 3, hence extents of 1, 1
                                     // and 1.5.
                                     return AddBox(go, {1, 2, 3});
                                 },
                                 {2, 1, 1},
                                 0,
                                 {{1, 2, 3}, {1, 1, 1.5f}}},
                      BoundsCase{"TurnedBox",
                                 [](GameObject* go) {
                                     return AddBox(go, {2, 2, 2});
                                 },
                                 glm::vec3(1),
                                 45,
                                 {{1, 2, 3}, {kRoot2, 1, kRoot2}}},
                      BoundsCase{"OffCentreBox",
                                 [](GameObject* go) {
                                     BoxCollider* box = AddBox(go, glm::vec3(1));
                                     // The offset is in local space and is scaled too: 1 * 2 on
                                     // top of the object's y of 2 puts the centre at y = 4.
                                     box->set_center({0, 1, 0});
                                     return box;
                                 },
                                 {1, 2, 1},
                                 0,
                                 {{1, 4, 3}, {0.5f, 1, 0.5f}}},
                      BoundsCase{"LyingCapsule",
                                 [](GameObject* go) {
                                     auto* capsule = go->AddComponent<CapsuleCollider>();
                                     // Direction 0 lays the capsule along x, so its half length of
                                     // 1 shows up in the x extent and its radius of 0.5 in the
                                     // other two.
                                     capsule->set_direction(0);
                                     return capsule;
                                 },
                                 glm::vec3(1),
                                 0,
                                 {{1, 2, 3}, {1, 0.5f, 0.5f}}}),
    [](const auto& info) { return info.param.name; });

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, ASwitchedOffColliderHasEmptyBoundsAtItsObject) {
    BoxCollider* box = AddBox(MakeObject("Box", {1, 2, 3}), glm::vec3(4));
    box->set_enabled(false);
    // With the collider off, the bounds shrink to a point at the object instead of keeping the
    // last box.
    EXPECT_EQ(box->bounds().center, glm::vec3(1, 2, 3));
    EXPECT_EQ(box->bounds().extents, glm::vec3(0));
    EXPECT_FALSE(box->inWorld());
}

TEST_F(ColliderTest, ShapeChangesReachQueriesAtOnce) {
    BoxCollider* box = AddBox(MakeObject("Box", {5, 0, 0}), glm::vec3(2));
    box->set_size({4, 2, 2});
    const auto hit = Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(hit);
    // The box now reaches 2 to each side of x = 5, so its near face is at 3; with the old size it
    // would be at 4.
    EXPECT_NEAR(hit->distance, 3, 1e-4f);
    box->set_isTrigger(true);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), 100, Physics::kAllLayers, TriggerQuery::Ignore));
}

TEST_F(ColliderTest, ABodysCollidersReportItAsTheirRigidbody) {
    GameObject* go = MakeObject("Crate", {0, 0, 0});
    BoxCollider* solid = AddBox(go, glm::vec3(1));
    BoxCollider* sensor = AddBox(go, glm::vec3(3), true);
    // The body comes after both colliders, so adding it has to pick up the ones already on the
    // object.
    Rigidbody* body = AddBody(go, true);
    EXPECT_EQ(solid->attachedRigidbody(), body);
    EXPECT_EQ(sensor->attachedRigidbody(), body);
    // The ray meets the sensor at x = -1.5 before the solid box at -0.5. Triggers are therefore
    // skipped collider by collider, not for the body as a whole.
    const auto hit =
        Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), 100, Physics::kAllLayers, TriggerQuery::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, solid);
    EXPECT_EQ(hit->rigidbody(), body);
}

TEST_F(ColliderTest, EachColliderOfACompoundBodyIsHitAsItself) {
    GameObject* go = MakeObject("Dumbbell", {0, 0, 0});
    BoxCollider* left = AddBox(go, glm::vec3(1));
    left->set_center({-2, 0, 0});
    BoxCollider* right = AddBox(go, glm::vec3(1));
    right->set_center({2, 0, 0});
    AddBody(go, true);
    EXPECT_EQ(Physics::Raycast(Ray({-2, 5, 0}, {0, -1, 0}))->collider, left);
    EXPECT_EQ(Physics::Raycast(Ray({2, 5, 0}, {0, -1, 0}))->collider, right);
    // The boxes end at x = -1.5 and x = 1.5. A miss in the gap shows that the body is not treated
    // as one shape spanning both.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0})));
}

std::shared_ptr<CollisionMesh> Ramp() {
    // Two triangles: a square in the plane x + y = 1 seen from above-left.
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0, 1, -1}, {1, 0, -1}, {1, 0, 1}, {0, 1, 1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(ColliderTest, MeshCollidersAreHitOnTheirTriangles) {
    auto* mesh = MakeObject("Ramp", {0, 0, 0})->AddComponent<MeshCollider>();
    mesh->set_mesh(Ramp());
    // At x = 0.5 the plane x + y = 1 is at y = 0.5. The ray comes down on the diagonal shared by
    // the two triangles, so there must be no crack along it.
    const auto hit = Physics::Raycast(Ray({0.5f, 5, 0}, {0, -1, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mesh);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    // Only the size is checked, so the normal may point to either side of the surface.
    EXPECT_NEAR(std::abs(hit->normal.x), std::sqrt(0.5f), 1e-3f);
}

// One unusable index list for the four vertices of Ramp, with a piece of the error it must
// produce.
struct BadMesh {
    std::string name;
    std::vector<std::uint32_t> indices;
    std::string logged;
};

class BadMeshes : public PhysicsTest, public ::testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshes, AreReportedAndTakeNoPart) {
    auto mesh = Ramp();
    mesh->indices = GetParam().indices;
    auto* collider = MakeObject("Broken", {0, 0, 0})->AddComponent<MeshCollider>();
    collider->set_mesh(mesh);
    // The error is expected as soon as the mesh is set, before any step or query.
    EXPECT_TRUE(log().Contains(LogType::Error, GetParam().logged));
    // PartialTriangle begins with a valid triangle, so a miss there means the whole mesh is
    // refused, not just its tail.
    EXPECT_FALSE(Physics::Raycast(Ray({0.5f, 5, 0}, {0, -1, 0})));
    Step();  // nothing breaks at the step either
}

// Ramp has vertices 0 to 3, so index 7 is out of range, while its list of three passes the
// multiple-of-3 check.
INSTANTIATE_TEST_SUITE_P(Cases, BadMeshes,
                         ::testing::Values(BadMesh{"NoTriangles", {}, "has no triangles"},
                                           BadMesh{"PartialTriangle", {0, 1, 2, 0}, "not a multiple of 3"},
                                           BadMesh{"IndexOutOfRange", {0, 1, 7}, "beyond its vertices"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColliderTest, AConcaveMeshOnADynamicBodyFallsBackToItsHull) {
    GameObject* go = MakeObject("Chunk", {0, 5, 0});
    auto* mesh = go->AddComponent<MeshCollider>();
    mesh->set_mesh(Ramp());
    Rigidbody* body = AddBody(go);
    // The mesh alone is acceptable; the error comes once a body that is not kinematic joins it.
    EXPECT_TRUE(log().Contains(LogType::Error, "its convex hull is used"));
    Step(5);
    // The ramp's vertices all lie in one plane, so even a hull without thickness must let the body
    // fall.
    EXPECT_LT(body->velocity().y, 0);
}

}  // namespace
}  // namespace engine
