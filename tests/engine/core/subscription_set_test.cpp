/*
 * Checks that a SubscriptionSet ends the subscriptions made through it when it is cleared or
 * destroyed, while a handler subscribed straight on the event carries on. The handlers append
 * "tag:value" strings to one journal, so a single comparison shows who ran, with which value and
 * in what order. The last test leaves the set aside and checks the order of handlers on the event
 * itself.
 */
#include "engine/core/subscription_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/gameobject.h"
#include "tests/support/headless_runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Listener : public Behaviour {
  public:
    // Must be set before the first raise, because OnValue dereferences it unchecked.
    Journal* journal = nullptr;
    void OnValue(int v) { journal->push_back("method:" + std::to_string(v)); }
};

class SubscriptionSetTest : public testing::HeadlessRuntime {
  protected:
    std::function<void(int)> Note(std::string tag) {
        return [this, tag](int v) { journal.push_back(tag + ":" + std::to_string(v)); };
    }

    Journal journal;
    Event<int> first;
    Event<int> second;
    OneShotEvent<int> happened;
};

TEST_F(SubscriptionSetTest, ClearAndDestructionEndEverySubscriptionOfTheSetOnly) {
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    listener->journal = &journal;
    first.Subscribe(Note("outside"));
    {
        SubscriptionSet set;
        set.Add(first, Note("a"));
        set.Add(second, listener, &Listener::OnValue);
        // The one-shot entry counts towards size() while it has yet to run.
        set.AddOnce(second, Note("once"));
        EXPECT_EQ(set.size(), 3u);
        first.Raise(1);
        second.Raise(2);
    }
    // The set has gone out of scope, so only the outside handler answers 3, and 4 reaches nobody.
    first.Raise(3);
    second.Raise(4);
    EXPECT_EQ(journal, (Journal{"outside:1", "a:1", "method:2", "once:2", "outside:3"}));

    SubscriptionSet set;
    set.Add(first, Note("b"));
    set.Clear();
    EXPECT_TRUE(set.empty());
    first.Raise(5);
    EXPECT_EQ(journal.back(), "outside:5");
}

TEST_F(SubscriptionSetTest, RemoveEndsOneSubscriptionAndAMovedSetKeepsTheRest) {
    SubscriptionSet set;
    const SubscriptionToken a = set.Add(first, Note("a"));
    set.Add(first, Note("b"));
    EXPECT_TRUE(set.Remove(a));
    // A token is good for one removal; the second finds nothing and reports false.
    EXPECT_FALSE(set.Remove(a));
    SubscriptionSet moved = std::move(set);
    first.Raise(1);
    EXPECT_EQ(journal, (Journal{"b:1"}));
    moved.Clear();
    first.Raise(2);
    EXPECT_EQ(journal, (Journal{"b:1"}));
}

TEST_F(SubscriptionSetTest, ALateOneShotSubscriberRunsAtOnceAndIsNotKept) {
    happened.Raise(7);
    SubscriptionSet set;
    EXPECT_FALSE(set.Add(happened, Note("late")));
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(journal, (Journal{"late:7"}));
}

TEST_F(SubscriptionSetTest, NamedOrdersRunLowestFirstAndEqualOrdersInSubscriptionOrder) {
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    listener->journal = &journal;
    first.Subscribe(Note("plain1"));
    first.Subscribe(SubscriptionOrder{10}, Note("late"));
    first.Subscribe(SubscriptionOrder{-10}, Note("early"));
    first.Subscribe(Note("plain2"));
    // Shares order -10 with "early" but subscribed later, so it runs second; the plain handlers
    // fall between -10 and 10.
    first.Subscribe(SubscriptionOrder{-10}, listener, &Listener::OnValue);
    first.Raise(1);
    EXPECT_EQ(journal, (Journal{"early:1", "method:1", "plain1:1", "plain2:1", "late:1"}));
}

}  // namespace
}  // namespace engine
