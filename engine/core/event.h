#pragma once
// Multicast events with the semantics of the delegates the game is written against: `Event` for the
// main thread, `OneShotEvent` for "has happened" events that call a late subscriber at once, and
// `ThreadSafeEvent` for the few events another thread raises or subscribes to.
//
// Exact timing of every call (all three kinds):
// - handlers run in subscription order, synchronously inside Raise; the same handler may be added
//   twice and then runs twice; a subscription may name its place explicitly (`SubscriptionOrder`:
//   lower first, equal orders in subscription order, plain subscriptions at order 0), where listeners
//   of different modules rely on running before one another;
// - a raise works on a snapshot of the handler list taken when it starts: a handler removed during the
//   raise still runs in it, a handler added during it does not. The list is copy-on-write, so a raise
//   allocates nothing (it only shares the current list);
// - `Unsubscribe(instance, &Class::Method)` removes the most recent matching subscription, as `-=`
//   does; lambdas are removed by the token their subscription returned;
// - a handler bound to an owner (an `engine::Object`, or the instance of a method subscription whose
//   class derives from Object) is never called once the owner is gone, and is dropped from the list;
// - `SubscribeOnce` detaches its handler before the handler's first call, so it runs once even when
//   the event is raised again from inside a handler;
// - every handler call is inside `engine::Guarded`: a handler that throws is logged and the remaining
//   handlers still run.
//
// `Event` and `OneShotEvent` are main-thread only: they are not thread-safe, and owner liveness is read
// from the current runtime's object store.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

// Names one subscription; unique in the process, so a token of another event never matches.
struct SubscriptionToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SubscriptionToken, SubscriptionToken) = default;
};

// The place of a subscription among an event's handlers: lower runs first. Named where the order
// between listeners matters, so that it is read at the subscription rather than implied by start-up.
struct SubscriptionOrder {
    int value = 0;
};

namespace detail {

inline std::atomic<std::uint64_t> g_nextSubscriptionId{1};
inline SubscriptionToken NextSubscriptionToken() {
    return {g_nextSubscriptionId.fetch_add(1, std::memory_order_relaxed)};
}

// One distinct address per class, so equal member-pointer bytes of two classes never compare equal.
template <class T>
inline constexpr char kTypeTag = 0;

// The identity of an (instance, &Class::Method) subscription.
struct MethodKey {
    const void* type = nullptr;  // null for a plain handler
    const void* instance = nullptr;
    unsigned char bytes[16]{};

    template <class M, class Pm>
    static MethodKey Of(const M* instance, Pm method) {
        static_assert(sizeof(Pm) <= sizeof(bytes), "member pointer larger than expected");
        MethodKey key;
        key.type = &kTypeTag<M>;
        key.instance = instance;
        std::memcpy(key.bytes, &method, sizeof(Pm));
        return key;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.type == b.type && a.instance == b.instance &&
               std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) == 0;
    }
};

// Raise takes values as `const T&` (references as they are), so a raise copies nothing itself.
template <class T>
using RaiseParam = std::conditional_t<std::is_reference_v<T>, T, const T&>;

// Calls the (instance, method) a key names: a method subscription of `Event` is called through this,
// one call from the raise to the method, with no function object in between.
template <class M, class... Args>
void CallMethod(const MethodKey& key, RaiseParam<Args>... args) {
    void (M::*method)(Args...);
    std::memcpy(&method, key.bytes, sizeof method);
    (static_cast<M*>(const_cast<void*>(key.instance))->*method)(std::forward<RaiseParam<Args>>(args)...);
}

template <class... Args>
struct Handler {
    std::function<void(Args...)> fn;  // empty when `callMethod` calls `method`
    void (*callMethod)(const MethodKey&, RaiseParam<Args>...) = nullptr;
    SubscriptionToken token;
    ObjectId owner;  // valid() when the handler is bound to an owner's lifetime
    MethodKey method;
    std::shared_ptr<std::atomic<bool>> fired;  // only for SubscribeOnce: shared by every snapshot
    int order = 0;                             // SubscriptionOrder

    bool Matches(const MethodKey& key, ObjectId ownerId) const { return method == key && owner == ownerId; }
    template <class... A>
    void Call(A&... args) const {
        if (callMethod) {
            callMethod(method, args...);
        } else {
            fn(args...);
        }
    }
};

template <class C>
ObjectId OwnerIdOf(const C* instance) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return instance ? static_cast<const Object*>(instance)->GetInstanceID() : ObjectId{};
    } else {
        return {};
    }
}

template <class... Args, class C, class M>
std::function<void(Args...)> BindMethod(C* instance, void (M::*method)(Args...)) {
    M* target = instance;
    return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
}

// Index of the most recent handler with this identity, or -1.
template <class List>
std::ptrdiff_t FindLast(const List& list, const MethodKey& key, ObjectId owner) {
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i)
        if (list[static_cast<std::size_t>(i)].Matches(key, owner)) return i;
    return -1;
}

template <class List>
std::ptrdiff_t FindToken(const List& list, SubscriptionToken token) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].token == token) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The handler list of a main-thread event, shared by the event and the raises running over it: a
// change while a raise shares it copies it first. The count is a plain integer, not an atomic one,
// so that a raise costs two increments and no locked instruction; these events are main-thread only.
template <class H>
class SharedList {
  public:
    SharedList() = default;
    SharedList(const SharedList& other) noexcept : block_(other.block_) {
        if (block_) ++block_->refs;
    }
    SharedList(SharedList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedList() { reset(); }

    explicit operator bool() const { return block_ != nullptr; }
    const std::vector<H>& items() const { return block_->items; }
    // Only this holder names the list (no raise is running over it).
    bool unique() const { return block_ && block_->refs == 1; }

    // The list to change: created when there is none, copied when a raise shares it.
    std::vector<H>& Writable() {
        if (!block_) {
            block_ = new Block;
        } else if (block_->refs > 1) {
            auto* copy = new Block{1, block_->items};
            reset();
            block_ = copy;
        }
        return block_->items;
    }

    void reset() {
        if (block_ && --block_->refs == 0) Free(block_);
        block_ = nullptr;
    }

  private:
    struct Block {
        std::uint32_t refs = 1;
        std::vector<H> items;
    };
    // Out of line, so that releasing a snapshot at the end of a raise stays a decrement and a test.
    [[gnu::noinline]] static void Free(Block* block) { delete block; }
    Block* block_ = nullptr;
};

// Calls one handler of a snapshot; false when its owner is gone (the caller may then prune).
// `detach` removes a once-handler from the live list before its call.
template <class H, class Detach, class... A>
bool CallHandler(const H& h, bool checkOwner, Detach&& detach, A&... args) {
    if (checkOwner && h.owner.valid() && !IsAlive(h.owner)) return false;
    if (h.fired) {
        if (h.fired->exchange(true)) return true;
        detach(h.token);
    }
    Guarded("event handler", [&] { h.Call(args...); });
    return true;
}

}  // namespace detail

template <class... Args>
class Event {
  public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // An empty function is ignored (an empty token), as adding a null delegate is.
    SubscriptionToken Subscribe(Function fn, const Object* owner = nullptr) {
        if (!fn) return {};
        return Add(Handler{std::move(fn), nullptr, {}, OwnerOf(owner), {}, nullptr});
    }
    SubscriptionToken Subscribe(SubscriptionOrder order, Function fn, const Object* owner = nullptr) {
        if (!fn) return {};
        return Add(Handler{std::move(fn), nullptr, {}, OwnerOf(owner), {}, nullptr, order.value});
    }

    // Bound to the instance's lifetime when C derives from engine::Object.
    template <class C, class M>
    requires std::is_base_of_v<M, C> SubscriptionToken Subscribe(C* instance, void (M::*method)(Args...)) {
        return Subscribe(SubscriptionOrder{}, instance, method);
    }
    template <class C, class M>
    requires std::is_base_of_v<M, C> SubscriptionToken Subscribe(SubscriptionOrder order, C* instance,
                                                                 void (M::*method)(Args...)) {
        if (!instance || !method) return {};
        return Add(Handler{{},
                           &detail::CallMethod<M, Args...>,
                           {},
                           detail::OwnerIdOf(instance),
                           detail::MethodKey::Of<M>(instance, method),
                           nullptr,
                           order.value});
    }

    // Runs at most once, then detaches itself.
    SubscriptionToken SubscribeOnce(Function fn, const Object* owner = nullptr) {
        if (!fn) return {};
        return Add(Handler{
            std::move(fn), nullptr, {}, OwnerOf(owner), {}, std::make_shared<std::atomic<bool>>(false)});
    }

    // Removes the most recent subscription of this (instance, method); false when there is none.
    template <class C, class M>
    requires std::is_base_of_v<M, C>
    bool Unsubscribe(C* instance, void (M::*method)(Args...)) {
        if (!list_ || !instance) return false;
        const auto at = detail::FindLast(list_.items(), detail::MethodKey::Of<M>(instance, method),
                                         detail::OwnerIdOf(instance));
        return EraseAt(at);
    }

    bool Unsubscribe(SubscriptionToken token) {
        if (!list_ || !token) return false;
        return EraseAt(detail::FindToken(list_.items(), token));
    }

    void Raise(detail::RaiseParam<Args>... args) {
        if (!list_) return;
        bool sawDead = false;
        {
            // Sharing the list is the snapshot: later changes copy it instead of touching this one.
            const List snapshot = list_;
            for (const Handler& h : snapshot.items()) {
                if (h.owner.valid() && !IsAlive(h.owner)) {
                    sawDead = true;
                    continue;
                }
                if (h.fired && !Fire(h)) continue;
                Guarded("event handler", [&] { h.Call(args...); });
            }
        }
        if (sawDead) PruneDeadOwners();
    }

    // Subscriptions that would run now (owners alive, once-handlers not yet fired).
    std::size_t Count() const {
        std::size_t n = 0;
        if (list_)
            for (const Handler& h : list_.items()) n += Live(h) ? 1 : 0;
        return n;
    }
    bool HasSubscribers() const {
        if (list_)
            for (const Handler& h : list_.items())
                if (Live(h)) return true;
        return false;
    }
    void Clear() { list_.reset(); }

  private:
    using Handler = detail::Handler<Args...>;
    using List = detail::SharedList<Handler>;

    static bool Live(const Handler& h) {
        return (!h.owner.valid() || IsAlive(h.owner)) && !(h.fired && h.fired->load());
    }
    static bool OwnerGone(const Handler& h) { return h.owner.valid() && !IsAlive(h.owner); }

    static ObjectId OwnerOf(const Object* owner) { return owner ? owner->GetInstanceID() : ObjectId{}; }

    SubscriptionToken Add(Handler handler) {
        handler.token = detail::NextSubscriptionToken();
        std::vector<Handler>& list = list_.Writable();
        // Pruning here too keeps an event that is rarely raised from collecting dead owners.
        std::erase_if(list, OwnerGone);
        // After every handler of the same or a lower order: at the end unless orders were named.
        auto at = list.end();
        while (at != list.begin() && std::prev(at)->order > handler.order) --at;
        const SubscriptionToken token = handler.token;
        list.insert(at, std::move(handler));
        return token;
    }

    // A once-handler about to run: false when an earlier raise ran it; else it leaves the live list
    // first. Out of line, as the rare case, so that a raise keeps few registers.
    [[gnu::noinline]] bool Fire(const Handler& h) {
        if (h.fired->exchange(true)) return false;
        Unsubscribe(h.token);
        return true;
    }

    bool EraseAt(std::ptrdiff_t at) {
        if (at < 0) return false;
        std::vector<Handler>& list = list_.Writable();
        list.erase(list.begin() + at);
        return true;
    }

    // After a raise that met dead owners; skipped while an outer raise still shares the list (it
    // prunes when it ends), so that a raise never has to copy.
    [[gnu::noinline]] void PruneDeadOwners() {
        if (list_.unique()) std::erase_if(list_.Writable(), OwnerGone);
    }

    List list_;
};

// An event that happens once: subscribers before the raise are called by it (and then released); a
// subscriber after it is called at once, inside Subscribe, with the remembered arguments. Raising again
// is ignored. Main-thread only.
template <class... Args>
class OneShotEvent {
  public:
    using Function = std::function<void(Args...)>;

    SubscriptionToken Subscribe(Function fn, const Object* owner = nullptr) {
        if (!fired_) return pending_.Subscribe(std::move(fn), owner);
        if (fn && (!owner || IsAlive(owner))) CallLate(fn);
        return {};
    }

    template <class C, class M>
    requires std::is_base_of_v<M, C> SubscriptionToken Subscribe(C* instance, void (M::*method)(Args...)) {
        if (!fired_) return pending_.Subscribe(instance, method);
        if (instance && method && (!std::is_base_of_v<Object, C> || IsAlive(detail::OwnerIdOf(instance))))
            CallLate(detail::BindMethod<Args...>(instance, method));
        return {};
    }

    template <class C, class M>
    requires std::is_base_of_v<M, C>
    bool Unsubscribe(C* instance, void (M::*method)(Args...)) {
        return pending_.Unsubscribe(instance, method);
    }
    bool Unsubscribe(SubscriptionToken token) { return pending_.Unsubscribe(token); }

    void Raise(detail::RaiseParam<Args>... args) {
        if (fired_) return;
        fired_.emplace(args...);
        Event<Args...> subscribers = std::move(pending_);
        pending_ = Event<Args...>();
        subscribers.Raise(args...);
    }

    bool HasFired() const { return fired_.has_value(); }
    std::size_t Count() const { return pending_.Count(); }
    bool HasSubscribers() const { return pending_.HasSubscribers(); }
    void Clear() { pending_.Clear(); }

  private:
    void CallLate(const Function& fn) {
        Guarded("event handler", [&] { std::apply([&](auto&... a) { fn(a...); }, *fired_); });
    }

    Event<Args...> pending_;
    std::optional<std::tuple<std::decay_t<Args>...>> fired_;
};

// An event that any thread may raise, subscribe to or unsubscribe from. Handlers run on the raising
// thread, outside the lock (so a handler may subscribe or raise again). Handlers are not bound to owner
// lifetimes — liveness can only be read on the main thread — so a subscriber unsubscribes itself, for
// example in OnDestroy; after Unsubscribe returns, no raise that starts later calls the handler.
template <class... Args>
class ThreadSafeEvent {
  public:
    using Function = std::function<void(Args...)>;

    ThreadSafeEvent() = default;
    ThreadSafeEvent(const ThreadSafeEvent&) = delete;
    ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

    SubscriptionToken Subscribe(Function fn) { return Add(std::move(fn), {}, false); }

    template <class C, class M>
    requires std::is_base_of_v<M, C> SubscriptionToken Subscribe(C* instance, void (M::*method)(Args...)) {
        if (!instance || !method) return {};
        return Add(detail::BindMethod<Args...>(instance, method), detail::MethodKey::Of<M>(instance, method),
                   false);
    }

    SubscriptionToken SubscribeOnce(Function fn) { return Add(std::move(fn), {}, true); }

    template <class C, class M>
    requires std::is_base_of_v<M, C>
    bool Unsubscribe(C* instance, void (M::*method)(Args...)) {
        std::lock_guard lock(mutex_);
        return EraseAt(detail::FindLast(*list_, detail::MethodKey::Of<M>(instance, method), ObjectId{}));
    }

    bool Unsubscribe(SubscriptionToken token) {
        std::lock_guard lock(mutex_);
        return EraseAt(detail::FindToken(*list_, token));
    }

    void Raise(detail::RaiseParam<Args>... args) {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        auto detach = [this](SubscriptionToken token) { Unsubscribe(token); };
        for (const Handler& h : *snapshot) detail::CallHandler(h, false, detach, args...);
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const Handler& h : *list_) n += (h.fired && h.fired->load()) ? 0 : 1;
        return n;
    }
    bool HasSubscribers() const { return Count() > 0; }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<const List>();
    }

  private:
    using Handler = detail::Handler<Args...>;
    using List = std::vector<Handler>;

    // Lists are immutable once published: another thread may be iterating any of them.
    SubscriptionToken Add(Function fn, detail::MethodKey key, bool once) {
        if (!fn) return {};
        const SubscriptionToken token = detail::NextSubscriptionToken();
        Handler h{std::move(fn), nullptr, token,
                  ObjectId{},    key,     once ? std::make_shared<std::atomic<bool>>(false) : nullptr};
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*list_);
        next->push_back(std::move(h));
        list_ = std::move(next);
        return token;
    }

    bool EraseAt(std::ptrdiff_t at) {
        if (at < 0) return false;
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + at);
        list_ = std::move(next);
        return true;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<const List>();
};

}  // namespace engine
