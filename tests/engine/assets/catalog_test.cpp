/*
 * Loads templates, data records and scenes by address from a small catalogue on disk and checks
 * when a load finishes and what it hands out. A request returns a handle at once; the load
 * completes in a later Tick, or inside WaitForCompletion, and the subscribed handlers then run
 * with that same handle type. Results are cached per runtime, while failures are logged and can be
 * asked for again. The fixture registers the test types and sets the content root before any
 * request, since addresses are looked up in that root's catalogue.
 */
#include "engine/assets/catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/engine/assets/test_types.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Probe;
using testing::StageList;

// Relative to the working directory, so the tests must be started from the directory that holds
// "tests".
constexpr const char* kData = "tests/engine/assets/data";
// A second content root, whose catalogue mixes one good address with entries that point outside
// it.
constexpr const char* kEscape = "tests/engine/assets/data/escape";

class CatalogTest : public testing::HeadlessRuntime {
  protected:
    void SetUp() override {
        testing::RegisterTestTypes();
        AssetCatalog::SetContentRoot(kData);
    }
    // Stamps a call with the frame it ran in: a handler called during the first Tick yields
    // "first@1".
    static std::string At(const char* what) {
        return std::string(what) + "@" + std::to_string(Time::frameCount());
    }
};

TEST_F(CatalogTest, FirstLoadCompletesOnALaterFrameInSubscriptionOrder) {
    auto handle = Addressables::LoadAssetAsync<Template>("Popup");
    ASSERT_TRUE(handle.IsValid());
    // Even a small file is not delivered inside the request, so a caller has time to subscribe
    // before anything completes.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);

    std::vector<std::string> calls;
    // The handler receives a handle that is already done and usable, which is what lets it
    // subscribe again from inside the call.
    handle.Completed().Subscribe([&](AsyncOperationHandle<Template> done) {
        calls.push_back(At("first"));
        EXPECT_TRUE(done.IsDone());
        EXPECT_TRUE(done.Result());
        // Subscribing to a load that is done calls the handler at once, inside Subscribe.
        done.Completed().Subscribe([&](AsyncOperationHandle<Template>) { calls.push_back(At("nested")); });
    });
    handle.Completed().Subscribe([&](AsyncOperationHandle<Template>) { calls.push_back(At("second")); });
    EXPECT_TRUE(calls.empty());

    Tick();
    // "nested" stands between the two because it ran within the first handler, before the second
    // had its turn. All three carry frame 1.
    EXPECT_THAT(calls, ElementsAre("first@1", "nested@1", "second@1"));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(handle.OperationException().empty());
    EXPECT_EQ(handle.Result()->root().name, "Popup");
    Tick();
    // Handlers are one-shot: another frame must not call them again.
    EXPECT_EQ(calls.size(), 3u);
}

// Starts a load from its first Update, as game code does.
class Requester : public Behaviour {
  public:
    void Update() override {
        // A default-constructed handle is not valid, so this lets the first Update through and
        // stops later ones from starting the load again.
        if (handle.IsValid()) return;
        handle = Addressables::LoadAssetAsync<Template>("Popup");
        handle.Completed().Subscribe(
            [this](AsyncOperationHandle<Template>) { completedAt = Time::frameCount(); });
    }
    AsyncOperationHandle<Template> handle;
    // Stays at -1 until the load completes, a value no frame number takes.
    std::int64_t completedAt = -1;
};

TEST_F(CatalogTest, ALoadStartedDuringAFrameCompletesOnTheNextOne) {
    auto* requester = GameObject::Create("Requester")->AddComponent<Requester>();
    Tick();  // Start and the first Update, which asks; the load hook of this frame runs after it
    ASSERT_TRUE(requester->handle.IsValid());
    EXPECT_FALSE(requester->handle.IsDone());
    Tick();
    // The request was made during frame 1 and is answered during frame 2, so game code that asks
    // in Update has its answer one frame later, not in the same one.
    EXPECT_EQ(requester->completedAt, 2);
}

TEST_F(CatalogTest, LoadedAssetIsDoneAtOnceAndParsedOnlyOnce) {
    auto first = Addressables::LoadAssetAsync<Template>("Popup");
    Tick();
    ASSERT_TRUE(first.Result());

    std::vector<std::string> calls;
    // An AssetReference and a plain string with the same address must reach the same cache entry;
    // the equal Result pointers below show the file was not parsed into a second template.
    auto again = Addressables::LoadAssetAsync<Template>(AssetReference{"Popup"});
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(again.Result(), first.Result());
    again.Completed().Subscribe([&](AsyncOperationHandle<Template> h) {
        calls.push_back("late");
        EXPECT_EQ(h.Result(), first.Result());
    });
    // Marks the moment Subscribe returned. "late" ahead of it in the list proves the handler ran
    // inside the call.
    calls.push_back("after Subscribe");
    EXPECT_THAT(calls, ElementsAre("late", "after Subscribe"));
}

TEST_F(CatalogTest, TheLoadedTemplateInstantiatesWithItsReferences) {
    // Gives the result directly, with no frame needed.
    auto tmpl = Addressables::LoadAssetAsync<Template>("Popup").WaitForCompletion();
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->GetComponent<Probe>()->count, 3);
    GameObject* popup = tmpl->Instantiate();
    // The reference must lead into this instance's own Window/Close child, not to the object in
    // the template's prototype.
    EXPECT_EQ(popup->GetComponent<Probe>()->target.get(),
              popup->transform()->Find("Window/Close")->gameObject());
}

// Receives completions through a member function, so a subscription is tied to an object that may
// be destroyed before the load is done.
class Listener : public Behaviour {
  public:
    void OnLoaded(AsyncOperationHandle<Template>) { ++calls; }
    int calls = 0;
};

TEST_F(CatalogTest, UnsubscribedAndDestroyedHandlersAreNotCalled) {
    auto handle = Addressables::LoadAssetAsync<Template>("Popup");
    auto* detached = GameObject::Create("Detached")->AddComponent<Listener>();
    auto* destroyed = GameObject::Create("Destroyed")->AddComponent<Listener>();
    auto* kept = GameObject::Create("Kept")->AddComponent<Listener>();
    int lambdaCalls = 0;
    // Object and method together identify the subscription, and the same pair removes it again;
    // the lambda further down needs its token for that.
    handle.Completed().Subscribe(detached, &Listener::OnLoaded);
    handle.Completed().Subscribe(destroyed, &Listener::OnLoaded);
    handle.Completed().Subscribe(kept, &Listener::OnLoaded);
    auto token = handle.Completed().Subscribe([&](AsyncOperationHandle<Template>) { ++lambdaCalls; });
    EXPECT_TRUE(handle.Completed().Unsubscribe(detached, &Listener::OnLoaded));
    EXPECT_TRUE(handle.Completed().Unsubscribe(token));
    // Destroyed while the load is still pending. Its handler would be called on a dead object if
    // the event did not skip it, and its counter is not read afterwards because the object is
    // gone.
    Object::Destroy(destroyed->gameObject());
    Tick();
    EXPECT_EQ(detached->calls, 0);
    EXPECT_EQ(lambdaCalls, 0);
    // Shows that dropping the neighbours on both sides did not lose the subscription between them.
    EXPECT_EQ(kept->calls, 1);
}

TEST_F(CatalogTest, WaitForCompletionLoadsNowAndRunsHandlersOnce) {
    auto handle = Addressables::LoadAssetAsync<Template>("Popup");
    int calls = 0;
    handle.Completed().Subscribe([&](AsyncOperationHandle<Template>) { ++calls; });
    // Finishes the pending load on the spot, handlers included. The Tick after it must find
    // nothing left to complete, or the handler would be called a second time.
    EXPECT_TRUE(handle.WaitForCompletion());
    EXPECT_EQ(calls, 1);
    Tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(CatalogTest, DataAssetsLoadAsRegisteredRecords) {
    auto handle = Addressables::LoadAssetAsync<StageList>("Stages");
    Tick();
    auto stages = handle.Result();
    // On failure the test output carries the loader's own message, which tells a parse fault from
    // a missing address.
    ASSERT_TRUE(stages) << handle.OperationException();
    EXPECT_EQ(stages->title, "Week one");
    ASSERT_EQ(stages->stages.size(), 2u);
    EXPECT_EQ(stages->stages[1].text, "Tuesday");
    EXPECT_EQ(stages->stages[1].points, 5);
}

// An address that cannot be loaded as a Template, with the text its error must contain.
struct FailureCase {
    const char* name;
    const char* address;
    const char* message;
};

// Takes the content root and type registration from CatalogTest and adds the parameter.
class CatalogFailureTest : public CatalogTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CatalogFailureTest, FailsOnALaterFrameWithTheLoggedMessage) {
    const FailureCase& c = GetParam();
    auto handle = Addressables::LoadAssetAsync<Template>(c.address);
    // Collects the status on every call, so the check below covers both how often the handler ran
    // and what it saw: exactly one Failed.
    std::vector<AsyncOperationStatus> seen;
    handle.Completed().Subscribe([&](AsyncOperationHandle<Template> h) { seen.push_back(h.Status()); });
    EXPECT_FALSE(handle.IsDone());
    Tick();
    EXPECT_THAT(seen, ElementsAre(AsyncOperationStatus::Failed));
    EXPECT_EQ(handle.Result(), nullptr);
    // The same text has to be on the handle, for the caller, and in the log, for whoever reads it
    // later.
    EXPECT_THAT(handle.OperationException(), HasSubstr(c.message));
    EXPECT_TRUE(log().Contains(LogType::Error, c.message));
    // A failed load is not cached: asking again tries again.
    EXPECT_FALSE(Addressables::LoadAssetAsync<Template>(c.address).IsDone());
}

// The four cases fail at different steps: address lookup, field checking, opening the file, and a
// data asset read as a template. In the last the file itself is sound, as "Stages" loads as a
// StageList elsewhere, but it lacks the 'name' a template must have.
INSTANTIATE_TEST_SUITE_P(
    Failures, CatalogFailureTest,
    ::testing::Values(FailureCase{"UnknownAddress", "Nope", "unknown address 'Nope'"},
                      FailureCase{"FaultyFile", "Broken",
                                  "data/Templates/broken.json: /components/0/fields/speed: expected number"},
                      FailureCase{"MissingFile", "Missing", "data/Templates/missing.json: cannot open file"},
                      FailureCase{"WrongAssetKind", "Stages",
                                  "data/Data/stages.json: /: missing required key 'name'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reverse of the WrongAssetKind case: a template file asked for as a data record fails on the
// missing 'type'.
TEST_F(CatalogTest, ADataAssetOfAnotherTypeFails) {
    auto handle = Addressables::LoadAssetAsync<StageList>("Popup");
    Tick();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(handle.OperationException(), HasSubstr("missing required key 'type'"));
}

TEST_F(CatalogTest, ScenesBuildFromTheirFilesWithReferencesAcrossRoots) {
    // Makes the catalogue's scenes known to the runtime; LoadScene by name depends on it.
    AssetCatalog::RegisterScenes();
    ASSERT_TRUE(runtime().scenes().LoadScene("TestScene"));
    const auto& roots = runtime().scenes().activeScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Manager");
    auto* reader = roots[0]->GetComponent<testing::GaugeReader>();
    auto* gauge = roots[1]->GetComponent<testing::FuelGauge>();
    // The reader in the first root refers to a component in the second, so references must be
    // resolved after all roots of the file have been built.
    EXPECT_EQ(reader->gauge.get(), gauge);
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
    EXPECT_EQ(roots[1]->transform()->position(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(roots[1]->activeInHierarchy());
}

TEST_F(CatalogTest, AFaultySceneIsLoggedAndLoadsEmpty) {
    AssetCatalog::RegisterScenes();
    // The load itself still succeeds: a broken file gives a scene with no objects and an error in
    // the log, not a refused load.
    EXPECT_TRUE(runtime().scenes().LoadScene("BrokenScene"));
    EXPECT_TRUE(runtime().scenes().activeScene().GetRootGameObjects().empty());
    EXPECT_TRUE(log().Contains(
        LogType::Error,
        "broken_scene.json: /objects/0/components/0/type: unknown component type 'NoSuchComponent'"));
}

TEST_F(CatalogTest, CatalogueEntriesOutsideTheContentRootAreRefused) {
    // Replaces the root set in SetUp, and with it the catalogue in use.
    AssetCatalog::SetContentRoot(kEscape);
    // A refused entry does not take the rest of its catalogue down with it.
    EXPECT_TRUE(AssetCatalog::Contains("Fine"));
    EXPECT_FALSE(AssetCatalog::Contains("Escape"));
    EXPECT_FALSE(AssetCatalog::Contains("Absolute"));
    EXPECT_TRUE(log().Contains(
        LogType::Error,
        "escape/catalog.json: /addresses/Escape: content path '../catalog.json' leaves the content root"));
    EXPECT_TRUE(
        log().Contains(LogType::Error,
                       "escape/catalog.json: /addresses/Absolute: content path '/etc/hostname' is absolute"));
    EXPECT_TRUE(log().Contains(LogType::Error, "escape/catalog.json: /scenes/Outside"));

    AssetCatalog::RegisterScenes();
    EXPECT_FALSE(runtime().scenes().HasScene("Outside"));
    // The path starts inside the root and climbs out midway: "Scenes", back to the root, then one
    // level above it. Looking at the first part alone would let it through.
    EXPECT_FALSE(AssetCatalog::RegisterScene("Sneaky", "Scenes/../../test_scene.json"));
    EXPECT_FALSE(runtime().scenes().HasScene("Sneaky"));

    // Asking for a refused address still gives a handle. It fails like any unknown address would,
    // once a frame has passed.
    auto escaped = Addressables::LoadAssetAsync<Template>("Escape");
    EXPECT_TRUE(Addressables::LoadAssetAsync<Template>("Fine").WaitForCompletion());
    Tick();
    EXPECT_EQ(escaped.Status(), AsyncOperationStatus::Failed);
}

// Creates its runtimes by hand instead of using the fixture, because one must end before the next
// begins.
TEST(CatalogRuntimes, EachRuntimeHasItsOwnCache) {
    testing::RegisterTestTypes();
    // Declared outside the block so that the template outlives the runtime that loaded it.
    std::shared_ptr<Template> first;
    {
        Runtime runtime;
        AssetCatalog::SetContentRoot(kData);
        first = Addressables::LoadAssetAsync<Template>("Popup").WaitForCompletion();
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->Prototype());
    }
    Runtime runtime;
    AssetCatalog::SetContentRoot(kData);
    auto handle = Addressables::LoadAssetAsync<Template>("Popup");
    // Not done at once, although the same address was loaded a moment ago: the earlier cache went
    // away with its runtime.
    EXPECT_FALSE(handle.IsDone());
    // A template kept from the old runtime builds a prototype of its own in this one.
    GameObject* prototype = first->Prototype();
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->GetComponent<Probe>()->count, 3);
}

}  // namespace
}  // namespace engine
