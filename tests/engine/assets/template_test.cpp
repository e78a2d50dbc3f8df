/*
 * Parses templates from JSON text and checks the objects built from them. Parsing yields a shared
 * Template; Instantiate then builds a live copy with its fields set and its references pointing
 * into that copy, while Prototype and GetComponent on the template give a dormant object for
 * reading. The tests follow the authored values through to the instance, the time at which Awake
 * runs, the independence of copies, and placement under a parent. The test types must be
 * registered before parsing, because components are named by type in the text.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "tests/engine/assets/test_types.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using testing::FuelGauge;
using testing::GaugeReader;
using testing::Mood;
using testing::Probe;

class TemplateTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override { testing::RegisterTestTypes(); }

    // For texts that are meant to be valid: a refusal fails the test with the faults printed and
    // returns null. Text that is not JSON at all throws from nlohmann's parse before that.
    static std::shared_ptr<Template> ParseOk(const char* text) {
        std::vector<std::string> faults;
        auto result = Template::Parse(nlohmann::json::parse(text), "probe.json", faults);
        EXPECT_TRUE(result) << ::testing::PrintToString(faults);
        return result;
    }
};

// Root "Probe" with children "Panel" (holding "Button") and "Other"; every Probe field authored.
const char* kEveryKind = R"({
  "name": "Root", "layer": 5, "tag": "Player",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Probe", "fields": {
      "count": -7, "speed": 2.5, "flag": true, "label": "hello", "mood": "Crazy",
      "offset": [1, 2], "direction": [1, 2, 3], "bounds": [1, 2, 3, 4],
      "tint": "#FF000080", "turn": [0, 0, 0.7071068, 0.7071068],
      "numbers": [3, 1, 2],
      "stage": {"text": "one", "points": 4, "marker": "Panel"},
      "stages": [{"text": "a", "points": 1}, {"text": "b", "marker": "Panel/Button"}],
      "target": "Panel/Button", "peer": "Other:Probe", "points": [".", "Panel/Button", "Other:Transform"],
      "next": "NextPopup", "icon": "Icons/Star", "clip": "Click", "controller": "PopupController",
      "text": "RCDefault/Values"}}],
  "children": [
    {"name": "Panel", "active": false, "children": [{"name": "Button"}]},
    {"name": "Other", "components": [{"type": "Probe", "enabled": false, "fields": {"count": 9}}]}
  ]
})";

TEST_F(TemplateTest, EveryFieldKindReachesTheInstanceAsAuthored) {
    // The text sets every kind of field to something easily told from a default, so a field that
    // was skipped shows up as a mismatch.
    auto tmpl = ParseOk(kEveryKind);
    ASSERT_TRUE(tmpl);
    GameObject* root = tmpl->Instantiate();
    ASSERT_TRUE(root);
    auto* p = root->GetComponent<Probe>();
    ASSERT_TRUE(p);
    // Looked up by path in the instance itself, to have the expected targets of the references
    // below.
    GameObject* panel = root->transform()->Find("Panel")->gameObject();
    GameObject* button = root->transform()->Find("Panel/Button")->gameObject();
    GameObject* other = root->transform()->Find("Other")->gameObject();

    EXPECT_EQ(p->count, -7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->mood, Mood::Crazy);
    EXPECT_EQ(p->offset, glm::vec2(1, 2));
    EXPECT_EQ(p->direction, glm::vec3(1, 2, 3));
    EXPECT_EQ(p->bounds, glm::vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(p->tint.g, 0.0f);
    // The last pair of the authored "#FF000080" is the alpha: hex 80 is 128, and 128 / 255 is
    // about 0.502.
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6);
    // Authored as x, y, z, w. A w of 0.7071 is the cosine of half the angle, so half is 45 degrees
    // and the turn is 90, about z as the next line confirms.
    EXPECT_NEAR(glm::angle(p->turn), glm::radians(90.0f), 1e-5);
    EXPECT_NEAR(p->turn.z, 0.7071068f, 1e-6);
    EXPECT_THAT(p->numbers, ::testing::ElementsAre(3, 1, 2));
    EXPECT_EQ(p->stage.text, "one");
    EXPECT_EQ(p->stage.points, 4);
    EXPECT_EQ(p->stage.marker.get(), panel);
    ASSERT_EQ(p->stages.size(), 2u);
    EXPECT_EQ(p->stages[0].points, 1);
    // The first stage names no marker, which leaves a null reference and is not a fault.
    EXPECT_FALSE(p->stages[0].marker);
    EXPECT_EQ(p->stages[1].marker.get(), button);
    EXPECT_EQ(p->target.get(), button);
    EXPECT_EQ(p->peer.get(), other->GetComponent<Probe>());
    ASSERT_EQ(p->points.size(), 3u);
    // "." stands for the object that holds the component.
    EXPECT_EQ(p->points[0].get(), root->transform());
    // The text names just an object; since the field holds transforms, the object's transform is
    // taken. The next entry names the component outright, as "Other:Transform", and must work as
    // well.
    EXPECT_EQ(p->points[1].get(), button->transform());
    EXPECT_EQ(p->points[2].get(), other->transform());
    EXPECT_EQ(p->next.address, "NextPopup");
    EXPECT_TRUE(p->next.RuntimeKeyIsValid());
    EXPECT_EQ(p->icon.address, "Icons/Star");
    EXPECT_EQ(p->clip.address, "Click");
    EXPECT_EQ(p->controller.address, "PopupController");
    EXPECT_EQ(p->text.address, "RCDefault/Values");

    // Object settings and placement.
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->transform()->localPosition(), glm::vec3(1, 2, 3));
    // Angles go through a quaternion and back, so they are compared with a tolerance, unlike
    // position and scale.
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 90.0f, 1e-3);
    EXPECT_EQ(root->transform()->localScale(), glm::vec3(2));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(other->GetComponent<Probe>()->enabled());
    EXPECT_EQ(other->GetComponent<Probe>()->count, 9);
}

TEST_F(TemplateTest, AwakeRunsOnceWithFieldsAndReferencesAlreadySet) {
    auto tmpl = ParseOk(kEveryKind);
    GameObject* root = tmpl->Instantiate();
    auto* p = root->GetComponent<Probe>();
    EXPECT_EQ(p->awakeCalls, 1);
    // awakeCount is the count that Awake saw. Had the fields been set after Awake, it would not be
    // the authored -7.
    EXPECT_EQ(p->awakeCount, -7);
    EXPECT_TRUE(p->awakeSawPeer);
    // The disabled behaviour on an active object is awoken too; its fields were set first.
    EXPECT_EQ(root->transform()->Find("Other")->gameObject()->GetComponent<Probe>()->awakeCount, 9);
}

TEST_F(TemplateTest, InstancesAreIndependentAndReferToThemselves) {
    auto tmpl = ParseOk(kEveryKind);
    // Built ahead of the two instances, so that a copy still pointing back into the prototype
    // would be caught.
    GameObject* prototype = tmpl->Prototype();
    GameObject* a = tmpl->Instantiate();
    GameObject* b = tmpl->Instantiate();
    ASSERT_TRUE(a && b && prototype);
    ASSERT_NE(a, b);
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    EXPECT_TRUE(pa->target->transform()->IsChildOf(a->transform()));
    EXPECT_TRUE(pb->target->transform()->IsChildOf(b->transform()));
    EXPECT_TRUE(pa->peer->transform()->IsChildOf(a->transform()));
    // The two checks above place each target under its own root; this one rules out a single
    // shared object.
    EXPECT_NE(pa->target.get(), pb->target.get());
    EXPECT_FALSE(pa->target->transform()->IsChildOf(prototype->transform()));

    pa->count = 100;
    // The list must be copied with the component: b keeps its three numbers while a grows to four.
    pa->numbers.push_back(4);
    EXPECT_EQ(pb->count, -7);
    EXPECT_EQ(pb->numbers.size(), 3u);
    // Destroying one copy must leave the other's references alive and the template able to produce
    // a fresh one, with count -7 and not the 100 written into a.
    Object::Destroy(a);
    Tick();
    EXPECT_EQ(pb->target->name(), "Button");
    EXPECT_EQ(tmpl->Instantiate()->GetComponent<Probe>()->count, -7);
}

TEST_F(TemplateTest, RootKeepsItsAuthoredActiveFlag) {
    auto inactive = ParseOk(R"({"name": "Hidden", "active": false, "components": [{"type": "Probe"}]})");
    GameObject* go = inactive->Instantiate();
    EXPECT_FALSE(go->activeSelf());
    // Awake waits for the object's first activation, so a popup authored hidden does no work until
    // it is shown.
    EXPECT_EQ(go->GetComponent<Probe>()->awakeCalls, 0);
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<Probe>()->awakeCalls, 1);

    auto active = ParseOk(R"({"name": "Shown"})");
    EXPECT_TRUE(active->Instantiate()->activeInHierarchy());
}

TEST_F(TemplateTest, WorldPlacementIsKeptOnlyWhenAsked) {
    auto tmpl = ParseOk(R"({"name": "Item", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 30],
                            "scale": [4, 4, 4]}})");
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved, turned and scaled so that local and world values differ in every part.
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale(glm::vec3(2));

    // With false, the authored numbers are taken as local values, so the object moves, turns and
    // grows with its parent.
    Transform* local = tmpl->Instantiate(parent->transform(), false)->transform();
    EXPECT_EQ(local->parent(), parent->transform());
    EXPECT_EQ(local->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(local->localScale(), glm::vec3(4));

    // With true, the authored numbers are kept as world values and the local ones are worked out
    // from the parent: a world scale of 4 under a parent scaled by 2 needs a local scale of 2.
    Transform* world = tmpl->Instantiate(parent->transform(), true)->transform();
    EXPECT_EQ(world->parent(), parent->transform());
    const glm::vec3 p = world->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(world->lossyScale().x, 4, 1e-4);
    // Without the correction, the parent's 90 degrees about y would show up in the world rotation.
    EXPECT_NEAR(world->eulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(world->eulerAngles().y, 0, 1e-3);
}

TEST_F(TemplateTest, PrototypeIsReadableBeforeAnyInstanceAndNeverLives) {
    auto tmpl = ParseOk(kEveryKind);
    // Reading a field from the template works with no instance made; it reads the prototype's
    // component.
    auto* probe = tmpl->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, -7);
    EXPECT_EQ(probe->mood, Mood::Crazy);
    EXPECT_EQ(probe->awakeCalls, 0);
    EXPECT_FALSE(probe->gameObject()->activeInHierarchy());
    // The prototype belongs to no scene, so the search on the next line misses it even though
    // inactive objects are included.
    EXPECT_EQ(probe->gameObject()->scene(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), nullptr);
    // The prototype is not active in the hierarchy, but that is not written back to the authored
    // data, which still says the root is active.
    EXPECT_TRUE(tmpl->root().active);
    EXPECT_EQ(tmpl->Prototype(), probe->gameObject());

    // Scene loads leave it alone.
    runtime().scenes().RegisterScene("Empty", [] {});
    runtime().scenes().LoadScene("Empty");
    Tick();
    // The same pointer as before the load: the prototype was neither destroyed with the old scene
    // nor built anew.
    EXPECT_EQ(tmpl->GetComponent<Probe>(), probe);
}

TEST_F(TemplateTest, BaseFieldsAreInheritedAndBaseReferencesTakeDerivedComponents) {
    auto tmpl = ParseOk(R"({"name": "Dash", "components": [
        {"type": "FuelGauge", "fields": {"level": 0.5, "tanks": 2}},
        {"type": "GaugeReader", "fields": {"gauge": "."}}]})");
    GameObject* go = tmpl->Instantiate();
    auto* gauge = go->GetComponent<FuelGauge>();
    EXPECT_FLOAT_EQ(gauge->level, 0.5f);
    EXPECT_EQ(gauge->tanks, 2);
    // "." gives an object and no component name, so the component is picked by the type the field
    // refers to, and a class derived from that type is accepted.
    EXPECT_EQ(go->GetComponent<GaugeReader>()->gauge.get(), gauge);
}

TEST_F(TemplateTest, ATransformClassReplacesTheTransformAndTakesThePlacement) {
    // Anchor comes after the Probe that refers to it, so neither the swap of the transform nor the
    // references may depend on the order of components.
    auto tmpl = ParseOk(R"({"name": "UI", "transform": {"position": [1, 0, 0], "pivot": [0, 1]},
        "components": [{"type": "Probe", "fields": {"points": [".:Anchor", "."]}}, {"type": "Anchor"}]})");
    GameObject* go = tmpl->Instantiate();
    // The cast succeeds only if the object's one transform really is an Anchor, not a plain
    // Transform with an Anchor beside it.
    auto* anchor = dynamic_cast<testing::Anchor*>(go->transform());
    ASSERT_TRUE(anchor);
    // "pivot" was authored in the transform block, next to the position, and must reach the field
    // of the replacing class.
    EXPECT_EQ(anchor->pivot, glm::vec2(0, 1));
    EXPECT_EQ(anchor->localPosition(), glm::vec3(1, 0, 0));
    auto* probe = go->GetComponent<Probe>();
    ASSERT_EQ(probe->points.size(), 2u);
    EXPECT_EQ(probe->points[0].get(), anchor);
    // A plain "." must give the Anchor too; a reference to the transform that was replaced would
    // be stale.
    EXPECT_EQ(probe->points[1].get(), anchor);
}

TEST_F(TemplateTest, TypedInstantiateReturnsTheRootComponent) {
    auto tmpl = ParseOk(R"({"name": "P", "components": [{"type": "Probe", "fields": {"count": 3}}]})");
    GameObject* holder = GameObject::Create("Holder");
    // Saves the caller a GetComponent on the new root. The pointer is to the instance's component,
    // already placed under the holder.
    Probe* probe = tmpl->Instantiate<Probe>(holder->transform());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->transform()->parent(), holder->transform());
}

}  // namespace
}  // namespace engine
