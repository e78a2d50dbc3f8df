#pragma once
// Base of everything the runtime tracks by id, and `Ref<T>`: a handle (index + generation) that reads
// null once its object is gone, so nothing is ever called on a dead object.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 means no object
    bool valid() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
    friend auto operator<=>(ObjectId, ObjectId) = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    virtual const std::string& name() const = 0;

    // Deferred to the end of the frame (or to the first end of frame after `delay` scaled seconds);
    // the object is marked at once. Destroying twice is harmless.
    static void Destroy(Object* object, float delay = 0);
    bool destroyRequested() const { return destroyRequested_; }

  protected:
    friend class ObjectStore;
    bool destroyRequested_ = false;

  private:
    ObjectId id_;
};

namespace detail {
// One entry of a runtime's id table.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
// The current runtime's id table where it lies now (empty without a runtime): published by that
// runtime's object store whenever the table moves, so that resolving an id is two dependent loads on
// every hot path that checks liveness.
struct ObjectTable {
    const ObjectSlot* slots = nullptr;
    std::size_t size = 0;
    const void* store = nullptr;  // the object store that published it
};
inline ObjectTable g_currentObjects;
}  // namespace detail

// The live object with this id, or null.
inline Object* ResolveObject(ObjectId id) {
    const detail::ObjectTable& table = detail::g_currentObjects;
    if (id.index >= table.size) return nullptr;
    const detail::ObjectSlot& s = table.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
inline bool IsAlive(ObjectId id) {
    return ResolveObject(id) != nullptr;
}
inline bool IsAlive(const Object* object) {
    return object && ResolveObject(object->GetInstanceID()) == object;
}

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->GetInstanceID() : ObjectId{}) {}

    T* get() const { return id_.valid() ? static_cast<T*>(ResolveObject(id_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    ObjectId id_;
};

}  // namespace engine
