#pragma once
// The subscriptions of one owner, ended together: clearing or destroying the set removes every
// subscription made through it from its event. A component keeps one set as a member instead of
// mirrored subscribe and unsubscribe lists; the events must outlive the set or its Clear.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class SubscriptionSet {
  public:
    SubscriptionSet() = default;
    SubscriptionSet(const SubscriptionSet&) = delete;
    SubscriptionSet& operator=(const SubscriptionSet&) = delete;
    SubscriptionSet(SubscriptionSet&& other) noexcept : entries_(std::exchange(other.entries_, {})) {}
    SubscriptionSet& operator=(SubscriptionSet&& other) noexcept {
        if (this != &other) {
            Clear();
            entries_ = std::exchange(other.entries_, {});
        }
        return *this;
    }
    ~SubscriptionSet() { Clear(); }

    // event.Subscribe(args...), kept in the set; the token as Subscribe returned it (empty when the
    // event took nothing, e.g. a late subscriber of a OneShotEvent that has already fired).
    template <class E, class... A>
    SubscriptionToken Add(E& event, A&&... args) {
        return Keep(event, event.Subscribe(std::forward<A>(args)...));
    }

    // event.SubscribeOnce(args...), kept in the set until it has run or the set is cleared.
    template <class E, class... A>
    SubscriptionToken AddOnce(E& event, A&&... args) {
        return Keep(event, event.SubscribeOnce(std::forward<A>(args)...));
    }

    // Ends one subscription of the set; false when the set does not hold it.
    bool Remove(SubscriptionToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token != token) continue;
            auto unsubscribe = std::move(it->unsubscribe);
            entries_.erase(it);
            unsubscribe(token);
            return true;
        }
        return false;
    }

    // Ends every subscription of the set, most recent first.
    void Clear() {
        auto entries = std::exchange(entries_, {});
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->unsubscribe(it->token);
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        SubscriptionToken token;
        std::function<void(SubscriptionToken)> unsubscribe;
    };

    template <class E>
    SubscriptionToken Keep(E& event, SubscriptionToken token) {
        if (token) entries_.push_back({token, [&event](SubscriptionToken t) { event.Unsubscribe(t); }});
        return token;
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
