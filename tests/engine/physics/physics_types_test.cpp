/*
 * Parses small JSON templates, instantiates them and checks that the physics components come out
 * with the settings written in the content. Both tests take the same path: the fixture registers
 * the types, Template::Parse collects faults in a vector, Instantiate builds the objects, and
 * stepping plus a ray then show that the colliders and bodies take part in the world.
 */
#include "engine/physics/physics_types.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/template.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine {
namespace {

// A socket template: a disabled solid base, a trigger field and a falling stone with a fast body.
const char* kSocket = R"({
  "name": "Socket", "layer": 19,
  "components": [{"type": "BoxCollider", "enabled": false, "fields": {"size": [4, 1, 4]}}],
  "children": [
    {"name": "Field", "transform": {"position": [0, 2, 0]},
     "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1.5, "center": [0, 1, 0]}}]},
    {"name": "Stone", "transform": {"position": [0, 10, 0]},
     "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1, "direction": 2}},
                    {"type": "Rigidbody", "fields": {"mass": 3, "collisionDetectionMode": "Continuous"}}]},
    {"name": "Walker", "transform": {"position": [10, 1, 0]},
     "components": [{"type": "CharacterController", "fields": {"radius": 0.4, "skinWidth": 0.02}}]}
  ]
})";

class PhysicsTypesTest : public testing::PhysicsTest {
  protected:
    // The templates name their components by strings such as "BoxCollider", so the types are
    // registered before a test parses one.
    void SetUp() override { RegisterPhysicsTypes(); }
};

TEST_F(PhysicsTypesTest, TemplatesCarryCollidersAndBodiesWithTheirSettings) {
    std::vector<std::string> faults;
    auto socket = Template::Parse(nlohmann::json::parse(kSocket), "socket.json", faults);
    ASSERT_TRUE(socket) << ::testing::PrintToString(faults);
    GameObject* root = socket->Instantiate();
    ASSERT_TRUE(root);

    // A disabled collider is still created, but it is kept out of the physics world.
    EXPECT_FALSE(root->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(root->GetComponent<BoxCollider>()->inWorld());
    auto* field = root->transform()->Find("Field")->gameObject()->GetComponent<SphereCollider>();
    EXPECT_TRUE(field->isTrigger());
    // The field sits at y 2 and its own centre is 1 higher, so the bounds are centred on y 3.
    EXPECT_NEAR(field->bounds().center.y, 3, 1e-5f);
    EXPECT_NEAR(field->bounds().extents.x, 1.5f, 1e-5f);

    auto* stone = root->transform()->Find("Stone")->gameObject()->GetComponent<Rigidbody>();
    EXPECT_EQ(stone->mass(), 3);
    EXPECT_EQ(stone->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_EQ(stone->GetComponent<CapsuleCollider>()->direction(), 2);
    auto* walker = root->transform()->Find("Walker")->gameObject()->GetComponent<CharacterController>();
    EXPECT_EQ(walker->radius(), 0.4f);
    EXPECT_EQ(walker->skinWidth, 0.02f);

    Step(10);
    EXPECT_LT(stone->transform()->position().y, 10);
    // The ray runs along z at height 3, through the middle of the field; the walker at x 10 and
    // the stone, still near y 10, are out of its way. The hit also shows that a ray finds
    // triggers.
    const auto hit = Physics::Raycast(Ray({0, 3, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, field);
}

TEST_F(PhysicsTypesTest, AMeshColliderTakesItsTrianglesFromContentInEitherOrder) {
    const char* ramps[] = {
        R"({"name": "Ramp", "components": [{"type": "MeshCollider", "fields": {
            "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 0, 1]], "triangles": [0, 2, 1, 0, 3, 2]}}]})",
        R"({"name": "Ramp", "components": [{"type": "MeshCollider", "fields": {
            "triangles": [0, 2, 1, 0, 3, 2], "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 0, 1]]}}]})",
    };
    for (const char* ramp : ramps) {
        std::vector<std::string> faults;
        auto floor = Template::Parse(nlohmann::json::parse(ramp), "ramp.json", faults);
        ASSERT_TRUE(floor) << ::testing::PrintToString(faults);
        GameObject* root = floor->Instantiate();
        auto* mesh = root->GetComponent<MeshCollider>();
        ASSERT_TRUE(mesh->mesh());
        EXPECT_EQ(mesh->mesh()->vertices.size(), 4u);
        EXPECT_EQ(mesh->mesh()->indices.size(), 6u);
        // The ray comes down on the diagonal from (-1, -1) to (1, 1), the edge both triangles
        // share.
        const auto hit = Physics::Raycast(Ray({0.5f, 5, 0.5f}, {0, -1, 0}));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, mesh);
        // Destruction takes effect at the end of a frame, so a step is needed to clear this floor;
        // otherwise the ray of the second round could hit it in place of the new one.
        Object::Destroy(root);
        Step();
    }
}

}  // namespace
}  // namespace engine
