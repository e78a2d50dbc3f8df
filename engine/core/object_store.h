#pragma once
// Internal to the kernel: the id table, ownership of GameObjects, the per-frame dispatch lists and
// the destroy queue.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;

class ObjectStore {
  public:
    ObjectStore();
    ~ObjectStore();

    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const detail::ObjectSlot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    // Makes this store's table the one ResolveObject reads (the runtime does, as it becomes current),
    // or stops it being that.
    void Publish();
    void Unpublish();

    GameObject* Own(std::unique_ptr<GameObject> object);
    std::size_t liveObjectCount() const { return owned_.size(); }

    // Lifecycle plumbing.
    std::uint64_t NextSequence() { return nextSequence_++; }
    void QueueStart(Behaviour* behaviour);
    void RequestDestroy(Object* object, double atTime);
    // Frees a component taken off its object at the next compaction rather than now: callers up the
    // stack may still hold its address (a replaced transform in a parent's child walk).
    void Retire(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void ProcessDestroyQueue(double now);
    void DestroyEverything();
    void BroadcastApplicationPause(bool paused);
    void BroadcastOnGUI();

  private:
    enum class List { Update, Late, Fixed, Gui };
    void Dispatch(List list);
    // Calls `call` on every listed behaviour that is enabled and still needs it; true when one of
    // them turned out not to override it (Dispatch then drops it from the list).
    template <class Call>
    static bool CallEach(std::vector<Behaviour*>& entries, std::uint8_t need, Call call);
    void Compact();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Bury(GameObject* object);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);

    std::vector<detail::ObjectSlot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> owned_;

    std::vector<Behaviour*> starting_;
    std::vector<Behaviour*> update_, late_, fixed_, gui_;
    std::vector<Behaviour*> arriving_;  // started, not yet merged into the lists
    std::vector<Behaviour*> dead_;      // destroyed behaviours still to be taken off the lists
    // Destroyed objects and components stay allocated until the lists no longer name them, so a
    // new object can never reuse an address that a list still holds.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::uint64_t nextSequence_ = 1;

    struct PendingDestroy {
        ObjectId id;
        double atTime;
    };
    std::vector<PendingDestroy> destroyQueue_;
};

}  // namespace engine
