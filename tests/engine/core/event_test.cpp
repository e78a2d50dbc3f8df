/*
 * Checks the event classes: who is called, in what order, and what happens when the set of
 * subscribers changes during a raise. Handlers write short entries such as "a:7" into a shared
 * journal, so one comparison proves both the calls and their order. Subscriptions end by token, by
 * object and method, or with the owner's lifetime. Later tests cover events that fire once and
 * replay their values to late subscribers, raising from several threads, and a registry that finds
 * events by type and event name.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/event_registry.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Listener : public Behaviour {
  public:
    // AddComponent takes no constructor arguments here, so the journal and tag are handed over
    // afterwards. It must come before any raise, as both handlers use journal_ without a null
    // check.
    void Init(Journal* journal, std::string tag) {
        journal_ = journal;
        tag_ = std::move(tag);
    }
    void OnValue(int v) { journal_->push_back(tag_ + ":" + std::to_string(v)); }
    // Has the same signature as OnValue, so only the identity of the method can tell the two
    // subscriptions apart.
    void OnOther(int v) { journal_->push_back(tag_ + "-other:" + std::to_string(v)); }

  private:
    Journal* journal_ = nullptr;
    std::string tag_;
};

// Adds nothing; it lets a test subscribe through a derived pointer and unsubscribe through a base
// pointer.
class DerivedListener : public Listener {};

// Not an engine object: its subscriptions are not bound to a lifetime.
struct PlainListener {
    Journal* journal;
    void OnValue(int v) { journal->push_back("plain:" + std::to_string(v)); }
};

class EventTest : public testing::HeadlessRuntime {
  protected:
    // The handler keeps its own copy of the tag but refers to the fixture's journal. Unless the
    // caller names an owner, nothing but its token can remove it singly.
    std::function<void(int)> Note(std::string tag) {
        return [this, tag](int v) { journal.push_back(tag + ":" + std::to_string(v)); };
    }
    Listener* MakeListener(const std::string& tag) {
        auto* l = GameObject::Create(tag)->AddComponent<Listener>();
        l->Init(&journal, tag);
        return l;
    }

    // Declared before the event, so it is destroyed after it and outlives the handlers that write
    // to it.
    Journal journal;
    Event<int> event;
};

TEST_F(EventTest, HandlersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    event.Subscribe(Note("a"));
    auto* b = MakeListener("b");
    event.Subscribe(b, &Listener::OnValue);
    event.Subscribe(Note("c"));
    event.Subscribe(b, &Listener::OnValue);

    event.Raise(7);

    EXPECT_EQ(journal, (Journal{"a:7", "b:7", "c:7", "b:7"}));
    EXPECT_EQ(event.Count(), 4u);
}

// What a handler does to the event while it is raised, and what the first and second raise then call.
struct DuringRaiseCase {
    // `later` is the token of a second handler and `extra` is a handler not yet subscribed; an
    // action uses whichever it needs.
    const char* name;
    std::function<void(Event<int>&, SubscriptionToken later, const std::function<void(int)>& extra)> action;
    Journal firstRaise;
    Journal secondRaise;
};

class EventDuringRaiseTest : public EventTest, public ::testing::WithParamInterface<DuringRaiseCase> {};

TEST_P(EventDuringRaiseTest, RaiseWorksOnASnapshot) {
    const DuringRaiseCase& c = GetParam();
    // Limits the action to the first call. This also ends the nested case: the inner raise calls
    // this handler again, which then only writes its entry.
    bool acted = false;
    SubscriptionToken later;
    event.Subscribe([&](int v) {
        journal.push_back("first:" + std::to_string(v));
        if (acted) return;
        acted = true;
        c.action(event, later, Note("extra"));
    });
    // The token exists only after the first handler is subscribed. That handler captures `later`
    // by reference and so finds the real token when the raise runs.
    later = event.Subscribe(Note("later"));

    event.Raise(1);
    EXPECT_EQ(journal, c.firstRaise);
    journal.clear();
    event.Raise(2);
    // The second raise works on the list as the action left it. After Clear that is nothing at
    // all, since the handler that called Clear removed itself as well.
    EXPECT_EQ(journal, c.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDuringRaiseTest,
    ::testing::Values(
        DuringRaiseCase{"RemovedHandlerStillRuns",
                        [](Event<int>& e, SubscriptionToken later, const auto&) { e.Unsubscribe(later); },
                        {"first:1", "later:1"},
                        {"first:2"}},
        DuringRaiseCase{"AddedHandlerWaitsForTheNextRaise",
                        [](Event<int>& e, SubscriptionToken, const auto& extra) { e.Subscribe(extra); },
                        {"first:1", "later:1"},
                        {"first:2", "later:2", "extra:2"}},
        DuringRaiseCase{"ClearedHandlersStillRun",
                        [](Event<int>& e, SubscriptionToken, const auto&) { e.Clear(); },
                        {"first:1", "later:1"},
                        {}},
        DuringRaiseCase{"NestedRaiseSeesTheCurrentList",
                        [](Event<int>& e, SubscriptionToken later, const auto&) {
                            // Removing `later` first makes the two lists differ: the inner raise
                            // reaches only the first handler (first:9), while the outer one goes
                            // on with its snapshot and still calls later:1.
                            e.Unsubscribe(later);
                            e.Raise(9);
                        },
                        {"first:1", "first:9", "later:1"},
                        {"first:2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, UnsubscribeByInstanceAndMethodRemovesTheLastMatchingSubscription) {
    auto* a = MakeListener("a");
    auto* b = MakeListener("b");
    event.Subscribe(a, &Listener::OnValue);
    event.Subscribe(b, &Listener::OnValue);
    event.Subscribe(a, &Listener::OnOther);
    event.Subscribe(a, &Listener::OnValue);

    // The listener's OnValue sits first and last in the list. Taking the last leaves "a:1" ahead
    // of "b:1"; taking the first would have put it at the end.
    EXPECT_TRUE(event.Unsubscribe(a, &Listener::OnValue));
    event.Raise(1);
    EXPECT_EQ(journal, (Journal{"a:1", "b:1", "a-other:1"}));

    journal.clear();
    // This takes the remaining match; the next call finds none and returns false, though the same
    // object is still subscribed with OnOther.
    EXPECT_TRUE(event.Unsubscribe(a, &Listener::OnValue));
    EXPECT_FALSE(event.Unsubscribe(a, &Listener::OnValue));
    event.Raise(2);
    EXPECT_EQ(journal, (Journal{"b:2", "a-other:2"}));
}

TEST_F(EventTest, MethodIdentityHoldsThroughADerivedPointerAndForPlainClasses) {
    auto* d = GameObject::Create("d")->AddComponent<DerivedListener>();
    d->Init(&journal, "d");
    PlainListener plain{&journal};
    event.Subscribe(d, &Listener::OnValue);
    event.Subscribe(&plain, &PlainListener::OnValue);

    // The subscription was made through a DerivedListener pointer, so the match must rest on the
    // object and the method, not on the static type of the pointer.
    EXPECT_TRUE(event.Unsubscribe(static_cast<Listener*>(d), &Listener::OnValue));
    event.Raise(3);
    EXPECT_EQ(journal, (Journal{"plain:3"}));
    EXPECT_TRUE(event.Unsubscribe(&plain, &PlainListener::OnValue));
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(EventTest, LambdaIsRemovedByItsTokenOnly) {
    Event<int> other;
    const SubscriptionToken a = event.Subscribe(Note("a"));
    event.Subscribe(Note("b"));
    const SubscriptionToken foreign = other.Subscribe(Note("x"));

    // A token works only on the event that issued it. A default token matches nothing, and a token
    // already used does not work a second time.
    EXPECT_FALSE(event.Unsubscribe(foreign));
    EXPECT_FALSE(event.Unsubscribe(SubscriptionToken{}));
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    event.Raise(4);
    EXPECT_EQ(journal, (Journal{"b:4"}));
}

TEST_F(EventTest, EmptyHandlerIsIgnored) {
    // The returned token tests as false because nothing was stored. Calling an empty std::function
    // would throw, which is why the raise below must leave no exception in the log.
    EXPECT_FALSE(event.Subscribe(std::function<void(int)>{}));
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(1);
    EXPECT_EQ(log().Count(LogType::Exception), 0u);
}

// Covers the three ways to be tied to a lifetime: a method of a component, a handler with a named
// owner, and a one-time handler with a named owner.
TEST_F(EventTest, OwnerDestroyedDropsItsSubscriptions) {
    auto* method = MakeListener("method");
    auto* owner = GameObject::Create("owner");
    auto* kept = MakeListener("kept");
    event.Subscribe(method, &Listener::OnValue);
    event.Subscribe(Note("owned"), owner);
    event.SubscribeOnce(Note("once"), owner);
    event.Subscribe(kept, &Listener::OnValue);

    Object::Destroy(method->gameObject());
    Object::Destroy(owner);
    // The subscriptions have to be gone by the next frame, before any raise: the count falls from
    // four to one without the event having been used.
    Tick();

    EXPECT_EQ(event.Count(), 1u);
    event.Raise(5);
    EXPECT_EQ(journal, (Journal{"kept:5"}));
}

// The exception to the snapshot rule: an unsubscribed handler still runs in the raise under way,
// but one whose owner was destroyed in that raise does not.
TEST_F(EventTest, OwnerGoneDuringARaiseIsNotCalled) {
    auto* owner = GameObject::Create("owner");
    event.Subscribe([&](int) {
        Object::Destroy(owner);
        Tick();
    });
    event.Subscribe(Note("owned"), owner);
    event.Subscribe(Note("free"));

    event.Raise(6);
    EXPECT_EQ(journal, (Journal{"free:6"}));
}

TEST_F(EventTest, ThrowingHandlerIsLoggedAndTheOthersRun) {
    event.Subscribe(Note("a"));
    event.Subscribe([](int) { throw std::runtime_error("handler failed"); });
    event.Subscribe(Note("c"));

    event.Raise(1);

    EXPECT_EQ(journal, (Journal{"a:1", "c:1"}));
    EXPECT_TRUE(log().Contains(LogType::Exception, "handler failed"));
}

// Raise(1) enters the first handler, which raises 11 at once, giving once:11 and always:11. The
// outer raise still has the one-time handler in its snapshot but must skip it as spent, so only
// always:1 follows. Raise(2) adds always:2.
TEST_F(EventTest, SubscribeOnceRunsOnceEvenWhenRaisedFromAnEarlierHandler) {
    bool reentered = false;
    event.Subscribe([&](int v) {
        if (reentered) return;
        reentered = true;
        event.Raise(v + 10);
    });
    event.SubscribeOnce(Note("once"));
    event.Subscribe(Note("always"));

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(journal, (Journal{"once:11", "always:11", "always:1", "always:2"}));
    // The two left are the re-entering handler and "always".
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, SubscribeOnceCanBeCancelledBeforeItFires) {
    const SubscriptionToken once = event.SubscribeOnce(Note("once"));
    EXPECT_TRUE(event.Unsubscribe(once));
    event.Raise(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventTest, StringArgumentsReachEveryHandler) {
    Event<const std::string&, int> named;
    Journal got;
    named.Subscribe([&](const std::string& s, int n) { got.push_back(s + std::to_string(n)); });
    named.Subscribe([&](const std::string& s, int n) { got.push_back(s + std::to_string(n * 2)); });
    // The string is passed by reference to both handlers in turn, so the first must leave it whole
    // for the second: level2, then level4.
    named.Raise("level", 2);
    EXPECT_EQ(got, (Journal{"level2", "level4"}));
}

class OneShotEventTest : public EventTest {
  protected:
    OneShotEvent<int> done;
};

TEST_F(OneShotEventTest, EarlySubscribersRunAtTheRaiseAndLateOnesAtOnce) {
    done.Subscribe(Note("early"));
    EXPECT_FALSE(done.HasFired());

    done.Raise(42);
    EXPECT_EQ(journal, (Journal{"early:42"}));

    auto* late = MakeListener("late");
    done.Subscribe(Note("lambda"));
    // Late subscribers are called inside Subscribe itself, before it returns, whether they are
    // lambdas or methods.
    done.Subscribe(late, &Listener::OnValue);
    EXPECT_EQ(journal, (Journal{"early:42", "lambda:42", "late:42"}));

    done.Raise(43);  // happened already: nobody is called again
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_TRUE(done.HasFired());
    // Once fired, the event keeps no handlers, neither those it has called nor those that came
    // late.
    EXPECT_FALSE(done.HasSubscribers());
}

// A second raise is ignored, so what a late subscriber gets is the first raise's values, kept as
// copies: the caller's own variables may have changed since.
TEST_F(OneShotEventTest, ALateSubscriberGetsTheFirstRaiseValuesAfterARaiseAgain) {
    OneShotEvent<std::string, int> loaded;
    std::string name = "first";
    loaded.Raise(name, 1);
    name = "second";
    loaded.Raise(name, 2);
    Journal got;
    auto note = [&got](const std::string& n, int v) { got.push_back(n + ":" + std::to_string(v)); };
    loaded.Subscribe(note);
    loaded.Raise("third", 3);
    loaded.Subscribe(note);
    EXPECT_EQ(got, (Journal{"first:1", "first:1"}));

    // The same rule for a method subscription: 42 from the first raise, not 43.
    done.Raise(42);
    done.Raise(43);
    done.Subscribe(MakeListener("late"), &Listener::OnValue);
    EXPECT_EQ(journal, (Journal{"late:42"}));
}

// The event already counts as fired while its handlers run. The added handler must run exactly
// once, not a second time when the raise goes on through its list.
TEST_F(OneShotEventTest, SubscriberAddedByAHandlerDuringTheRaiseRunsAtOnce) {
    done.Subscribe([&](int v) {
        journal.push_back("first:" + std::to_string(v));
        done.Subscribe(Note("added"));
    });
    done.Raise(1);
    EXPECT_EQ(journal, (Journal{"first:1", "added:1"}));
}

TEST_F(OneShotEventTest, UnsubscribedBeforeTheRaiseIsNotCalled) {
    const SubscriptionToken t = done.Subscribe(Note("gone"));
    EXPECT_TRUE(done.Unsubscribe(t));
    done.Raise(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventTest, ThreadSafeEventRaisedFromThreadsWhileSubscribersChange) {
    ThreadSafeEvent<int> shared;
    std::atomic<int> permanent{0};
    std::atomic<int> once{0};
    // Handlers run on the threads that raise, possibly at the same moment, so both counters are
    // atomic.
    shared.Subscribe([&](int v) { permanent += v; });
    shared.SubscribeOnce([&](int) { ++once; });

    constexpr int kThreads = 4, kRaises = 500;
    std::vector<std::thread> raisers;
    for (int t = 0; t < kThreads; ++t)
        raisers.emplace_back([&] {
            for (int i = 0; i < kRaises; ++i) shared.Raise(1);
        });
    // Changes the subscriber list from this thread while the others raise. Each handler is removed
    // right after it is added and does nothing, so it affects neither the totals nor the final
    // count.
    for (int i = 0; i < 200; ++i) shared.Unsubscribe(shared.Subscribe([](int) {}));
    // The counters are final only after every raiser has finished; 4 threads of 500 raises add up
    // to 2000.
    for (auto& r : raisers) r.join();

    EXPECT_EQ(permanent.load(), kThreads * kRaises);
    // Several threads may meet the one-time handler at the same time, but only one of them may run
    // it.
    EXPECT_EQ(once.load(), 1);
    EXPECT_EQ(shared.Count(), 1u);
}

// Two events with different argument types, so a lookup can be tried with the right name and the
// wrong type.
struct LevelStatics {
    Event<> MiniGameStarted;
    Event<int> LevelLoaded;
};

TEST_F(EventTest, RegistryFindsStaticEventsByTypeAndNameWithTheirType) {
    auto& statics = StaticState<LevelStatics>();
    EventRegistry::Register("MiniGameSystemManager", "MiniGameStarted", statics.MiniGameStarted);
    EventRegistry::Register("LevelManager", "LevelLoaded", statics.LevelLoaded);

    Event<>* started = EventRegistry::Find<Event<>>("MiniGameSystemManager", "MiniGameStarted");
    // The registry hands back the registered event itself and not a copy, so a handler added
    // through the found pointer is reached by a raise on the original.
    ASSERT_EQ(started, &statics.MiniGameStarted);
    int calls = 0;
    started->Subscribe([&] { ++calls; });
    statics.MiniGameStarted.Raise();
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(EventRegistry::Find<Event<int>>("LevelManager", "LevelLoaded"), &statics.LevelLoaded);
    // A known name with the wrong event type gives null instead of a pointer to the wrong class.
    EXPECT_EQ(EventRegistry::Find<Event<>>("LevelManager", "LevelLoaded"), nullptr);
    EXPECT_EQ(EventRegistry::Find<Event<>>("MiniGameSystemManager", "MicroGameStarted"), nullptr);
    EXPECT_EQ(EventRegistry::Find<Event<>>("MicroGameSystemManager", "MiniGameStarted"), nullptr);

    EventRegistry::Unregister("LevelManager", "LevelLoaded");
    EXPECT_FALSE(EventRegistry::Contains("LevelManager", "LevelLoaded"));
}

TEST_F(EventTest, RegistryKnowsTypesByNameAndAttachesArgumentlessHandlers) {
    auto& statics = StaticState<LevelStatics>();
    EventRegistry::Register("Game.LevelManager", "LevelLoaded", statics.LevelLoaded);
    EventRegistry::RegisterType("Game.LevelManager+SessionData", {"IsMiniGame"});
    // A second registration of a type adds to its properties and does not replace them: both names
    // are found below.
    EventRegistry::RegisterType("Game.LevelManager+SessionData", {"LevelIndex"});

    EXPECT_TRUE(EventRegistry::HasType("Game.LevelManager")) << "registered with its event";
    EXPECT_FALSE(EventRegistry::HasType("LevelManager"));
    EXPECT_TRUE(EventRegistry::HasProperty("Game.LevelManager+SessionData", "IsMiniGame"));
    EXPECT_TRUE(EventRegistry::HasProperty("Game.LevelManager+SessionData", "LevelIndex"));
    EXPECT_FALSE(EventRegistry::HasProperty("Game.LevelManager+SessionData", "isMiniGame"));
    EXPECT_FALSE(EventRegistry::HasProperty("Game.LevelManager", "IsMiniGame"));

    int calls = 0;
    // The handler takes no arguments although the event carries an int; the value is dropped on
    // the way.
    SubscriptionToken token =
        EventRegistry::SubscribeSignal("Game.LevelManager", "LevelLoaded", [&] { ++calls; });
    // An unknown event yields a token that tests as false, and the handler is never attached.
    EXPECT_FALSE(EventRegistry::SubscribeSignal("Game.LevelManager", "LevelStarted", [&] { ++calls; }));
    statics.LevelLoaded.Raise(3);
    EXPECT_TRUE(EventRegistry::UnsubscribeSignal("Game.LevelManager", "LevelLoaded", token));
    statics.LevelLoaded.Raise(4);
    // Only the raise with 3 came while the signal was attached; the one with 4 came after its
    // removal.
    EXPECT_EQ(calls, 1);
}

TEST(EventRegistryRuntimeTest, AFreshRuntimeForgetsRegisteredEvents) {
    {
        Runtime first;
        EventRegistry::Register("MiniGameSystemManager", "MiniGameStarted",
                                StaticState<LevelStatics>().MiniGameStarted);
        EventRegistry::RegisterType("LevelManager");
        EXPECT_TRUE(EventRegistry::Contains("MiniGameSystemManager", "MiniGameStarted"));
    }
    // Checked between two runtimes as well: the end of the first is enough to forget the event,
    // and a lookup without a runtime returns null.
    EXPECT_EQ(EventRegistry::Find<Event<>>("MiniGameSystemManager", "MiniGameStarted"), nullptr);
    Runtime second;
    EXPECT_EQ(EventRegistry::Find<Event<>>("MiniGameSystemManager", "MiniGameStarted"), nullptr);
    EXPECT_FALSE(EventRegistry::HasType("LevelManager"));
    EXPECT_FALSE(EventRegistry::HasType("MiniGameSystemManager"));
}

}  // namespace
}  // namespace engine
