#pragma once
// The handle of a load by address: done flag, status, result, failure text and the Completed list.
//
// Timing: a load that has to read its file completes in the update phase of a later frame; a load
// of an asset that is loaded already is done before LoadAssetAsync returns. Completed subscribers
// run in subscription order when the load completes; one that subscribes to a done load is called at
// once, inside Subscribe. Handlers run inside the usual catch boundary.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/event.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

template <class T>
class AsyncOperationHandle;

namespace detail {

struct LoadOperation : std::enable_shared_from_this<LoadOperation> {
    explicit LoadOperation(std::type_index t) : type(t) {}
    virtual ~LoadOperation() = default;
    virtual void RaiseCompleted() = 0;
    bool done() const { return status != AsyncOperationStatus::None; }

    std::string address;
    std::type_index type;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<void> result;
    std::string exception;
    std::int64_t requestFrame = 0;
};

template <class T>
struct TypedLoadOperation;

// Loads now what is still pending (WaitForCompletion); defined with the catalogue.
void CompleteNow(LoadOperation& operation);

}  // namespace detail

template <class T>
class CompletedEvent {
  public:
    using Function = std::function<void(AsyncOperationHandle<T>)>;

    explicit CompletedEvent(detail::TypedLoadOperation<T>* operation) : operation_(operation) {}

    SubscriptionToken Subscribe(Function fn, const Object* owner = nullptr);
    template <class C, class M>
    requires std::is_base_of_v<M, C> SubscriptionToken Subscribe(C* instance,
                                                                 void (M::*method)(AsyncOperationHandle<T>));
    bool Unsubscribe(SubscriptionToken token);
    template <class C, class M>
    requires std::is_base_of_v<M, C>
    bool Unsubscribe(C* instance, void (M::*method)(AsyncOperationHandle<T>));

  private:
    detail::TypedLoadOperation<T>* operation_;  // null for the handle that names no load
};

template <class T>
class AsyncOperationHandle {
  public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::TypedLoadOperation<T>> operation)
        : operation_(std::move(operation)) {}

    // False only for a default-constructed handle, which names no load.
    bool IsValid() const { return operation_ != nullptr; }
    bool IsDone() const { return operation_ && operation_->done(); }
    AsyncOperationStatus Status() const {
        return operation_ ? operation_->status : AsyncOperationStatus::None;
    }
    // The asset once the load has succeeded, else null.
    std::shared_ptr<T> Result() const {
        if (!operation_ || operation_->status != AsyncOperationStatus::Succeeded) return nullptr;
        return std::static_pointer_cast<T>(operation_->result);
    }
    // Why the load failed; empty unless Failed.
    const std::string& OperationException() const { return operation_ ? operation_->exception : Empty(); }
    const std::string& address() const { return operation_ ? operation_->address : Empty(); }

    CompletedEvent<T>& Completed() const;

    // Completes the load now when it is still pending (its Completed subscribers run now); the result.
    std::shared_ptr<T> WaitForCompletion() const {
        if (operation_ && !operation_->done()) detail::CompleteNow(*operation_);
        return Result();
    }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a.operation_ == b.operation_;
    }

  private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<detail::TypedLoadOperation<T>> operation_;
};

namespace detail {

template <class T>
struct TypedLoadOperation : LoadOperation {
    TypedLoadOperation() : LoadOperation(typeid(T)) {}

    AsyncOperationHandle<T> Handle() {
        return AsyncOperationHandle<T>(std::static_pointer_cast<TypedLoadOperation>(shared_from_this()));
    }
    // Like a one-shot event: the subscribers so far are called once, later ones at once.
    void RaiseCompleted() override {
        Event<AsyncOperationHandle<T>> subscribers = std::move(pending);
        pending = Event<AsyncOperationHandle<T>>();
        subscribers.Raise(Handle());
    }

    Event<AsyncOperationHandle<T>> pending;
    CompletedEvent<T> completed{this};
};

template <class T>
std::shared_ptr<LoadOperation> MakeLoadOperation() {
    return std::make_shared<TypedLoadOperation<T>>();
}

}  // namespace detail

template <class T>
CompletedEvent<T>& AsyncOperationHandle<T>::Completed() const {
    static CompletedEvent<T> none(nullptr);
    return operation_ ? operation_->completed : none;
}

template <class T>
SubscriptionToken CompletedEvent<T>::Subscribe(Function fn, const Object* owner) {
    if (!operation_ || !fn) return {};
    if (!operation_->done()) return operation_->pending.Subscribe(std::move(fn), owner);
    if (!owner || IsAlive(owner)) {
        auto handle = operation_->Handle();
        Guarded("Completed handler", [&] { fn(handle); });
    }
    return {};
}

template <class T>
template <class C, class M>
requires std::is_base_of_v<M, C> SubscriptionToken
CompletedEvent<T>::Subscribe(C* instance, void (M::*method)(AsyncOperationHandle<T>)) {
    if (!operation_ || !instance || !method) return {};
    if (!operation_->done()) return operation_->pending.Subscribe(instance, method);
    if (!std::is_base_of_v<Object, C> || IsAlive(detail::OwnerIdOf(instance))) {
        auto handle = operation_->Handle();
        Guarded("Completed handler", [&] { (instance->*method)(handle); });
    }
    return {};
}

template <class T>
bool CompletedEvent<T>::Unsubscribe(SubscriptionToken token) {
    return operation_ && operation_->pending.Unsubscribe(token);
}

template <class T>
template <class C, class M>
requires std::is_base_of_v<M, C>
bool CompletedEvent<T>::Unsubscribe(C* instance, void (M::*method)(AsyncOperationHandle<T>)) {
    return operation_ && operation_->pending.Unsubscribe(instance, method);
}

}  // namespace engine
