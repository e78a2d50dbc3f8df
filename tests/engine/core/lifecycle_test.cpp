/*
 * Follows behaviours and objects from creation to destruction and checks which callbacks they get,
 * and in what order. Most tests hand a shared journal to small behaviours that append a line per
 * callback, drive the runtime with activation changes, Destroy and Tick, then compare the whole
 * journal, so a surplus or misplaced callback fails as surely as a missing one. Others cover
 * hierarchy lookups, reparenting, scene loads and the statics a runtime owns. The journal is often
 * cleared midway, so an expected list then covers only what came after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/scene.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Records every callback with its object's name.
class Recorder : public Behaviour {
  public:
    explicit Recorder(Journal* journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) { journal_->push_back(name() + "." + what); }
    Journal* journal_;
};

// Same as Plain below except for the script order, so any difference in their update order comes
// from that constant alone.
class Ordered : public Behaviour {
  public:
    static constexpr ScriptOrder kScriptOrder{-10};
    explicit Ordered(Journal* j) : journal_(j) {}
    void Update() override { journal_->push_back(name()); }

  private:
    Journal* journal_;
};

class Plain : public Behaviour {
  public:
    explicit Plain(Journal* j) : journal_(j) {}
    void Update() override { journal_->push_back(name()); }

  private:
    Journal* journal_;
};

class LifecycleTest : public testing::HeadlessRuntime {
  protected:
    Journal journal;
};

TEST_F(LifecycleTest, FirstFramesOfAnActiveObject) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&journal);
    // Awake and OnEnable run inside AddComponent, before it returns. Start waits for the first
    // frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    Tick(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationChangesAcrossTheHierarchy) {
    // The last argument creates the object inactive, which also keeps everything below it asleep.
    auto* parent = GameObject::Create("p", nullptr, false);
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&journal);
    EXPECT_TRUE(journal.empty()) << "nothing wakes under an inactive parent";
    // The child is active by itself but inactive in the hierarchy, and the latter decides whether
    // callbacks come.
    EXPECT_FALSE(child->activeInHierarchy());

    // Wakes the child's components within the call; no Tick is needed.
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
    journal.clear();

    parent->SetActive(false);
    child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
    parent->SetActive(true);  // child still inactive by itself
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));
    journal.clear();

    child->SetActive(true);
    Tick();
    // Awake is not repeated on this second activation. Start comes only now, since no frame has
    // run while the child was active.
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourNeitherStartsNorUpdatesUntilEnabled) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&journal);
    // The component was already enabled when it was added, so this yields an OnDisable although
    // Start has never run.
    r->set_enabled(false);
    Tick(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    r->set_enabled(true);
    Tick();
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Switching a started behaviour off and on again, by itself or through an object above it: it only
// hears OnDisable/OnEnable, never a second Start, and keeps one Update and one LateUpdate a frame.
enum class SwitchBy { Behaviour, Object, Parent };
struct SwitchCase {
    const char* name;
    SwitchBy by;
    int framesOff;  // frames ticked while it is off
};

// Adds a parameter to the lifecycle fixture, so every case gets its own runtime and journal.
class SwitchedAfterStartTest : public LifecycleTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedAfterStartTest, GetsOnlyOnDisableAndOnEnableAndOneUpdateAFrame) {
    const SwitchCase& c = GetParam();
    auto* parent = GameObject::Create("p");
    auto* go = GameObject::Create("a", parent->transform());
    auto* r = go->AddComponent<Recorder>(&journal);
    auto turn = [&](bool on) {
        switch (c.by) {
            case SwitchBy::Behaviour:
                r->set_enabled(on);
                break;
            case SwitchBy::Object:
                go->SetActive(on);
                break;
            case SwitchBy::Parent:
                parent->SetActive(on);
                break;
        }
    };
    // Lets Start, the first Update and the first LateUpdate happen before the journal is cleared,
    // so a later Start would show up as an extra entry.
    Tick();
    journal.clear();
    // Two rounds, so that a behaviour registered again on each enabling would show repeated
    // updates in the frames that follow.
    for (int cycle = 0; cycle < 2; ++cycle) {
        turn(false);
        // With framesOff at 0 the switch goes off and on with no frame in between, and both
        // callbacks are still expected.
        Tick(c.framesOff);
        turn(true);
    }
    Tick(2);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Update",
                                "a.LateUpdate", "a.Update", "a.LateUpdate"}))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchedAfterStartTest,
                         ::testing::Values(SwitchCase{"behaviour, same frame", SwitchBy::Behaviour, 0},
                                           SwitchCase{"behaviour, a frame off", SwitchBy::Behaviour, 1},
                                           SwitchCase{"object, same frame", SwitchBy::Object, 0},
                                           SwitchCase{"object, a frame off", SwitchBy::Object, 1},
                                           SwitchCase{"parent, a frame off", SwitchBy::Parent, 1}));

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("b", go->transform());
    // A Ref turns false once its object is destroyed, so it can be tested afterwards, unlike a raw
    // pointer.
    Ref<Recorder> r = go->AddComponent<Recorder>(&journal);
    Ref<GameObject> childRef = child;
    Tick();
    journal.clear();
    Object::Destroy(go);
    Object::Destroy(go);  // twice is harmless
    EXPECT_TRUE(r) << "still there until the frame ends";
    Tick();
    // The object still gets its Update and LateUpdate in the frame after the Destroy call, and the
    // teardown callbacks come last, once each despite the two requests.
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_FALSE(childRef) << "children go with their parent";
    Tick();
    EXPECT_EQ(journal.size(), 4u);
}

// A behaviour that destroys another object from inside its Update: the victim still finishes the
// frame, then is gone, and nothing is called on it afterwards.
class Killer : public Behaviour {
  public:
    Ref<GameObject> victim;
    // Runs every frame, so it goes on being called after the victim is gone.
    void Update() override { Destroy(victim.get()); }
};

TEST_F(LifecycleTest, DestroyDuringCallbackIsSafe) {
    auto* killerGo = GameObject::Create("killer");
    auto* victim = GameObject::Create("v");
    victim->AddComponent<Recorder>(&journal);
    killerGo->AddComponent<Killer>()->victim = victim;
    // The kill happens in the Update phase of frame 1, yet the victim's LateUpdate still follows.
    // Frames 2 and 3 must add nothing to the journal.
    Tick(3);
    EXPECT_EQ(journal, (Journal{"v.Awake", "v.OnEnable", "v.Start", "v.Update", "v.LateUpdate", "v.OnDisable",
                                "v.OnDestroy"}));
}

TEST_F(LifecycleTest, ScriptOrderThenInsertionOrder) {
    // The two kinds are created alternately, so neither plain insertion order nor grouping by
    // chance gives the expected result.
    GameObject::Create("p1")->AddComponent<Plain>(&journal);
    GameObject::Create("o1")->AddComponent<Ordered>(&journal);
    GameObject::Create("p2")->AddComponent<Plain>(&journal);
    GameObject::Create("o2")->AddComponent<Ordered>(&journal);
    Tick();
    // Order -10 runs ahead of behaviours that declare none, and equal orders keep the sequence in
    // which they were added.
    EXPECT_EQ(journal, (Journal{"o1", "o2", "p1", "p2"}));
}

class Thrower : public Behaviour {
  public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    // Added first, so the exception is thrown before the other behaviour has its turn in the
    // frame.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Plain>(&journal);
    Tick(2);
    EXPECT_EQ(journal, (Journal{"a", "a"}));
    // One exception per frame: throwing does not switch the behaviour off.
    EXPECT_EQ(log().Count(LogType::Exception), 2u);
    EXPECT_TRUE(log().Contains(LogType::Exception, "boom"));
}

TEST_F(LifecycleTest, HierarchyQueries) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", a->transform(), false);
    GameObject::Create("c", root->transform());
    // The deeper component is added first, so a result in insertion order would differ from the
    // hierarchy order expected below.
    b->AddComponent<Plain>(&journal);
    a->AddComponent<Plain>(&journal);
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->transform()->Find("a/x"), nullptr);
    // Finds only the component on a, since b is inactive. Passing true includes inactive objects.
    EXPECT_EQ(root->GetComponentsInChildren<Plain>().size(), 1u);
    auto all = root->GetComponentsInChildren<Plain>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject(), a) << "hierarchy order, parent before child";
    EXPECT_EQ(GameObject::FindObjectOfType<Plain>(), a->GetComponent<Plain>());
    EXPECT_EQ(GameObject::Find("b"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::Find("root/a"), a);

    // The children of root go from a, c to c, a, which puts a at index 1.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(1), a->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ReparentingKeepsOrResetsWorldPlacement) {
    // The parent is moved, scaled and turned, so keeping the child's world position requires new
    // local values.
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    p->transform()->SetEulerAngles({0, 90, 0});
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({1, 2, 3});

    c->transform()->SetParent(p->transform(), true);
    const glm::vec3 world = c->transform()->position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);

    // With false the local values are kept and the world placement follows from them. The check
    // below maps the resulting world position back through the parent and expects the same local
    // position.
    c->transform()->SetParent(nullptr, false);
    c->transform()->SetParent(p->transform(), false);
    const glm::vec3 local = c->transform()->localPosition();
    EXPECT_NEAR(
        glm::length(local - c->transform()->parent()->InverseTransformPoint(c->transform()->position())), 0,
        1e-4);
    const glm::vec3 e = p->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
    // The callback builds the scene's content when the scene is loaded, not here.
    runtime().scenes().RegisterScene("Main", [] { GameObject::Create("fromMain"); });
    Ref<GameObject> kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept.get());
    Ref<GameObject> dropped = GameObject::Create("dropped");
    auto op = runtime().scenes().LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // Holds the load before its last step: however many frames pass, progress stays at 0.9 and
    // isDone stays false until this is set to true.
    op->allowSceneActivation = false;
    Tick(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    op->allowSceneActivation = true;
    Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(runtime().scenes().activeScene().name(), "Main");
    // The old scene's objects are looked at one frame after the load is done, so this test does
    // not tell whether they go earlier.
    Tick();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::Find("fromMain"), nullptr);
}

// StaticState hands out one object per type, owned by the current runtime. The first runtime takes
// its Counter with it, so the second starts from 0 instead of 5.
TEST(RuntimeStatics, AFreshRuntimeResetsStaticState) {
    struct Counter {
        int value = 0;
    };
    {
        Runtime rt;
        StaticState<Counter>().value = 5;
    }
    Runtime rt;
    EXPECT_EQ(StaticState<Counter>().value, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A static that, when destroyed, looks up one created after it (already gone by then).
struct Later {
    int value = 7;
};
struct Earlier {
    int* seen = nullptr;
    // Runs while the runtime is being torn down, so Runtime::Current must still work at that
    // point.
    ~Earlier() {
        if (Later* later = Runtime::Current().TryStatics<Later>()) *seen = later->value;
    }
};

TEST(RuntimeStatics, ADestroyedStaticIsNoLongerFoundByThoseDestroyedAfterIt) {
    // Declared outside the block, because Earlier may write through its pointer as the runtime
    // ends.
    int seen = -1;
    {
        Runtime rt;
        StaticState<Earlier>().seen = &seen;
        // Called only to create the object. Statics are destroyed in reverse order of creation, so
        // it goes before Earlier; had it still been found, seen would not have stayed -1.
        StaticState<Later>();
    }
    EXPECT_EQ(seen, -1) << "Later was destroyed first and must read as absent";
}

}  // namespace
}  // namespace engine
