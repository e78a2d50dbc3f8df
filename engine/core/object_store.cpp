/*
 * Hands out object ids, owns the game objects, calls the per-frame callbacks of behaviours and
 * carries out destruction. A behaviour passes from starting_ through RunStarts to arriving_, and
 * the next Dispatch merges it into the four sorted call lists. Destruction runs in two stages: the
 * callbacks run and ids stop resolving first, while the memory waits in graveyard_ until Compact
 * has taken dead behaviours off every list. That split lets callbacks destroy objects while a
 * dispatch loop still holds raw pointers to them.
 */
#include "engine/core/object_store.h"

#include <algorithm>

#include "engine/core/gameobject.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

ObjectStore::ObjectStore() {
    slots_.push_back({});
}  // index 0 is never used
ObjectStore::~ObjectStore() {
    Unpublish();
}

void ObjectStore::Publish() {
    detail::g_currentObjects = {slots_.data(), slots_.size(), this};
}
void ObjectStore::Unpublish() {
    // Another store may have published since; its table must stay in place when this one goes.
    if (detail::g_currentObjects.store == this) detail::g_currentObjects = {};
}

// Reuses the most recently freed slot, or appends one. Raising the generation is what kills old
// handles: slot 5 last used at generation 3 comes back as {5, 4}, so a kept {5, 3} resolves to
// null.
ObjectId ObjectStore::Register(Object* object) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
        // Growing may have moved the slots and has changed their number, so the published pointer
        // and size are out of date.
        if (detail::g_currentObjects.store == this) Publish();
    }
    detail::ObjectSlot& s = slots_[index];
    s.object = object;
    if (++s.generation == 0) s.generation = 1;  // generation 0 means "no object"
    return {index, s.generation};
}

// A stale id is ignored, which keeps a slot from entering freeSlots_ twice: Bury unregisters an
// object early, and its destructor calls this again later.
void ObjectStore::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) return;
    slots_[id.index].object = nullptr;
    freeSlots_.push_back(id.index);
}

GameObject* ObjectStore::Own(std::unique_ptr<GameObject> object) {
    // Bury uses this index to remove the object without a search, so it must follow every move
    // within owned_.
    object->storeIndex_ = owned_.size();
    owned_.push_back(std::move(object));
    return owned_.back().get();
}

void ObjectStore::QueueStart(Behaviour* behaviour) {
    if (behaviour->startQueued_ || behaviour->started_) return;
    behaviour->startQueued_ = true;
    // The sequence is given once and kept, so a behaviour that is queued again keeps its place
    // among those of equal script order.
    if (behaviour->sequence_ == 0) behaviour->sequence_ = nextSequence_++;
    starting_.push_back(behaviour);
}

namespace {
// Sorts by script order, then by sequence. Sorting arrivals and merging them must both use this
// order, or the merge would get unsorted input.
bool Earlier(const Behaviour* a, const Behaviour* b) {
    if (a->scriptOrder() != b->scriptOrder()) return a->scriptOrder() < b->scriptOrder();
    return a->sequence() < b->sequence();
}
}  // namespace

void ObjectStore::RunStarts() {
    // A Start may create objects; their own Start waits for the next frame, as for any newcomer.
    std::vector<Behaviour*> batch;
    batch.swap(starting_);
    std::stable_sort(batch.begin(), batch.end(), Earlier);
    for (Behaviour* b : batch) {
        b->startQueued_ = false;
        if (!b->enableCalled_) continue;  // disabled before its first frame: queued again on enable
        // Set before the call, so that QueueStart does nothing for this behaviour if its own Start
        // leads there.
        b->started_ = true;
        Guarded("Start", [b] { b->Start(); });
        arriving_.push_back(b);
    }
}

namespace {

// Behaviours live wherever their objects were allocated, so each call of a long list would wait for
// memory; asking for an entry a few calls ahead overlaps those waits with the calls before it.
constexpr std::size_t kPrefetchAhead = 8;

void Prefetch(const Behaviour* b) {
    // The vtable pointer and the flags read here, and the first fields of a derived class.
    __builtin_prefetch(b);
    __builtin_prefetch(reinterpret_cast<const char*>(b) + 64);
}

}  // namespace

// Each call is caught separately, so one throwing behaviour doesn't keep the rest from running.
// The need bit is read again after the call: a behaviour whose bit was cleared meanwhile makes the
// result true, and Dispatch then removes it.
template <class Call>
bool ObjectStore::CallEach(std::vector<Behaviour*>& entries, std::uint8_t need, Call call) {
    bool dropped = false;
    // Entries are only appended (by Dispatch itself) or removed (by Compact) outside this loop, so
    // indexing stays valid while callbacks create and destroy objects.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) Prefetch(entries[i + kPrefetchAhead]);
        Behaviour* b = entries[i];
        // Destroyed components stay listed until Compact, with enableCalled_ cleared; this test
        // passes over them and over disabled ones.
        if (!b->enableCalled_ || !(b->needs_ & need)) continue;
        try {
            call(b);
        } catch (const std::exception& e) {
            Debug::LogException(e, b->name());
        } catch (...) {
            Debug::Write(LogType::Exception, b->name() + ": unknown exception", {});
        }
        dropped |= !(b->needs_ & need);
    }
    return dropped;
}

void ObjectStore::Dispatch(List list) {
    // Every arrival goes into all four lists, whichever is being dispatched, and the need bits
    // thin each list out later. Merging keeps the lists sorted: with equal script order, sequences
    // 1 and 4 plus an arrival 3 give 1, 3, 4.
    if (!arriving_.empty()) {
        std::sort(arriving_.begin(), arriving_.end(), Earlier);
        for (auto* target : {&update_, &late_, &fixed_, &gui_}) {
            std::vector<Behaviour*> merged;
            merged.reserve(target->size() + arriving_.size());
            std::merge(target->begin(), target->end(), arriving_.begin(), arriving_.end(),
                       std::back_inserter(merged), Earlier);
            target->swap(merged);
        }
        arriving_.clear();
    }
    std::vector<Behaviour*>* lists[] = {&update_, &late_, &fixed_, &gui_};
    constexpr std::uint8_t kNeeds[] = {Behaviour::kNeedsUpdate, Behaviour::kNeedsLateUpdate,
                                       Behaviour::kNeedsFixedUpdate, Behaviour::kNeedsGui};
    std::vector<Behaviour*>& entries = *lists[static_cast<int>(list)];
    const std::uint8_t need = kNeeds[static_cast<int>(list)];
    bool dropped = false;
    switch (list) {
        case List::Update:
            dropped = CallEach(entries, need, [](Behaviour* b) { b->Update(); });
            break;
        case List::Late:
            dropped = CallEach(entries, need, [](Behaviour* b) { b->LateUpdate(); });
            break;
        case List::Fixed:
            dropped = CallEach(entries, need, [](Behaviour* b) { b->FixedUpdate(); });
            break;
        case List::Gui:
            dropped = CallEach(entries, need, [](Behaviour* b) { b->OnGUI(); });
            break;
    }
    // Removal waits until the loop is over, as erasing inside it would shift the entries still to
    // be called.
    if (dropped) std::erase_if(entries, [need](Behaviour* b) { return !(b->needs_ & need); });
}

void ObjectStore::RunUpdates() {
    Dispatch(List::Update);
}
void ObjectStore::RunLateUpdates() {
    Dispatch(List::Late);
}
void ObjectStore::RunFixedUpdates() {
    Dispatch(List::Fixed);
}

void ObjectStore::RequestDestroy(Object* object, double atTime) {
    if (!IsAlive(object)) return;
    // Only a request that is already due sets the flag; one with a delay leaves it unset until the
    // destroy itself runs.
    if (atTime <= Runtime::Current().time().time) object->destroyRequested_ = true;
    destroyQueue_.push_back({object->GetInstanceID(), atTime});
}

void ObjectStore::ProcessDestroyQueue(double now) {
    // Ids are re-resolved when the destroy runs: an object destroyed twice, or already gone with its
    // parent, is skipped. OnDestroy may destroy more; those run in the same pass.
    for (int pass = 0; pass < 64; ++pass) {
        std::vector<PendingDestroy> due;
        // Due entries are moved out before any callback runs, because OnDestroy may append to
        // destroyQueue_. What is still queued after the last pass waits for the next call.
        std::erase_if(destroyQueue_, [&](const PendingDestroy& d) {
            if (d.atTime > now) return false;
            due.push_back(d);
            return true;
        });
        if (due.empty()) break;
        for (const PendingDestroy& d : due) {
            Object* o = Resolve(d.id);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    Compact();
}

void ObjectStore::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectSubtree(child->gameObject(), out);
}

// The order matters: the whole subtree is marked, then deactivated, then told through OnDestroy
// while its ids still resolve, and only then detached and buried.
void ObjectStore::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* go : subtree) go->destroyRequested_ = true;
    if (object->activeInHierarchy()) object->UpdateActiveInHierarchy(false);
    for (GameObject* go : subtree) {
        // The size is read again on each turn, since OnDestroy may add components.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Detach first so the parent's child list never names a buried object.
    Transform* t = object->transform();
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    } else if (object->scene_) {
        std::erase(object->scene_->roots_, object);
        object->scene_ = nullptr;
    }
    subtree.clear();
    CollectSubtree(object, subtree);  // OnDestroy may have added children; they go too
    // CollectSubtree lists parents before children, so walking backwards buries children first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Bury(*it);
}

// Ends the ids at once but only moves the object to graveyard_. The gap in owned_ is filled by the
// last entry: removing index 1 of 5 moves entry 4 to index 1 and updates its storeIndex_.
void ObjectStore::Bury(GameObject* object) {
    for (auto& c : object->components_) {
        Unregister(c->GetInstanceID());
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) dead_.push_back(b);
    }
    Unregister(object->GetInstanceID());
    std::size_t index = object->storeIndex_;
    std::unique_ptr<GameObject> owned = std::move(owned_[index]);
    if (index + 1 != owned_.size()) {
        owned_[index] = std::move(owned_.back());
        owned_[index]->storeIndex_ = index;
    }
    owned_.pop_back();
    graveyard_.push_back(std::move(owned));
}

void ObjectStore::DestroyComponentNow(Component* component) {
    GameObject* go = component->gameObject();
    if (component == go->transform()) {
        Debug::LogError("Can't destroy Transform component of '" + go->name() + "'");
        return;
    }
    component->destroyRequested_ = true;
    if (component->enableCalled_) {
        // Cleared before OnDisable runs, so a dispatch in progress no longer calls this component.
        component->enableCalled_ = false;
        Guarded("OnDisable", [component] { component->OnDisable(); });
    }
    if (component->awoken_) Guarded("OnDestroy", [component] { component->OnDestroy(); });
    Unregister(component->GetInstanceID());
    if (auto* b = dynamic_cast<Behaviour*>(component)) dead_.push_back(b);
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != go->components_.end()) {
        // Ownership moves out before the erase, which would otherwise free the component while
        // lists may still name it.
        graveyard_.push_back(std::move(*it));
        go->components_.erase(it);
    }
}

void ObjectStore::Compact() {
    if (!dead_.empty()) {
        // Sorted so that each list entry can be looked up by binary search.
        std::sort(dead_.begin(), dead_.end());
        auto isDead = [this](Behaviour* b) { return std::binary_search(dead_.begin(), dead_.end(), b); };
        for (auto* list : {&update_, &late_, &fixed_, &gui_, &arriving_, &starting_})
            std::erase_if(*list, isDead);
        dead_.clear();
    }
    // Objects first (their components go with them), then loose components.
    std::vector<std::unique_ptr<Object>> buried;
    // Swapped out first, so a destructor that retires something appends to a fresh vector and not
    // to the one being cleared.
    buried.swap(graveyard_);
    buried.clear();
}

void ObjectStore::DestroyEverything() {
    // Roots of every scene, newest scene first; each destroy runs the usual callbacks.
    for (int pass = 0; pass < 8 && !owned_.empty(); ++pass) {
        // Ids are collected first because DestroyNow reorders and shrinks owned_. Further passes
        // take objects that the callbacks created, up to eight in total.
        std::vector<ObjectId> roots;
        for (auto& go : owned_)
            if (!go->transform()->parent()) roots.push_back(go->GetInstanceID());
        for (ObjectId id : roots)
            if (auto* go = dynamic_cast<GameObject*>(Resolve(id))) DestroyNow(go);
        Compact();
    }
    destroyQueue_.clear();
}

void ObjectStore::BroadcastApplicationPause(bool paused) {
    for (GameObject* root : AllRootObjects()) {
        for (Component* c : root->GetComponentsInChildren<Component>(false)) {
            // Tested right before each call, as an earlier callback may have disabled this
            // component.
            if (c->isActiveAndEnabled())
                Guarded("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void ObjectStore::BroadcastOnGUI() {
    Dispatch(List::Gui);
}

}  // namespace engine
