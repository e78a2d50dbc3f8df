/*
 * Builds game objects, links their transforms into a tree whose roots are listed by scene, and
 * sends Awake, OnEnable and OnDisable as activity changes. An object is active in the hierarchy
 * when its own flag and its parent's state are both true, and UpdateActiveInHierarchy carries a
 * change from an object to its children. Callbacks run in the middle of these steps and may change
 * the same objects, so flags are stored before each call and activity is read again after it.
 */
#include "engine/core/gameobject.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/object_store.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    Runtime& rt = Runtime::Current();
    GameObject* go = rt.objects().Own(std::make_unique<GameObject>(std::move(name)));
    go->activeSelf_ = active;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    // The transform goes in first and so takes index 0, the slot that ReplaceTransform swaps.
    go->components_.push_back(std::move(transform));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        // Only a root is given a scene; scene() climbs to the root to answer for a child.
        go->scene_ = &rt.scenes().activeScene();
        go->scene_->roots_.push_back(go);
    }
    // Runs last, so callbacks find the object already linked to its parent or scene. With active
    // true under an inactive parent, true && false leaves it inactive.
    go->UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy_ : true);
    return go;
}

// The object gets a transform but neither a parent nor a place in a scene's root list, and no
// callbacks run here.
GameObject* GameObject::CreateDetached(std::string name) {
    GameObject* go = Runtime::Current().objects().Own(std::make_unique<GameObject>(std::move(name)));
    go->activeSelf_ = false;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    return go;
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->transform_->parent()) root = root->transform_->parent()->gameObject();
    return root->scene_;
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // An unchanged result ends the walk: setting a child active under an inactive parent computes
    // false again, so nothing below it is visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    ObjectStore& store = Runtime::Current().objects();
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != now) return;  // a callback flipped the object again
        Component* c = components_[i].get();
        if (now) {
            if (c->destroyRequested_) continue;
            const bool needsAwake = !c->awoken_;
            // Set before the call, so a nested activation from inside Awake does not run Awake a
            // second time.
            c->awoken_ = true;
            auto* b = dynamic_cast<Behaviour*>(c);
            if (needsAwake) {
                Guarded("Awake", [c] { c->Awake(); });
                if (!activeInHierarchy_) return;
            }
            // A disabled behaviour still gets its Awake; its OnEnable waits for set_enabled.
            if (b && !b->enabled_) continue;
            // A component added by a callback during this loop may have had its OnEnable from
            // Attach already, and the growing index still reaches it.
            if (c->enableCalled_) continue;
            c->enableCalled_ = true;
            Guarded("OnEnable", [c] { c->OnEnable(); });
            if (b) store.QueueStart(b);
        } else {
            // Routines end with their object's activity, whether or not the behaviour is enabled.
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
            // OnDisable goes only to components whose OnEnable was sent, which keeps the two
            // paired.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                Guarded("OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    // A copy, since a callback that adds or moves children would invalidate iterators into the
    // live list.
    std::vector<Transform*> children = transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ != transform_) continue;  // moved away by a callback
        // Passes the member rather than `now`, because a callback may have flipped this object
        // since the loop began.
        child->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag is kept even under an inactive parent and takes effect when that parent becomes
    // active.
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::Attach(std::unique_ptr<Component> owned, int scriptOrder) {
    Component* c = owned.get();
    c->gameObject_ = this;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->scriptOrder_ = scriptOrder;
        b->sequence_ = Runtime::Current().objects().NextSequence();
    }
    components_.push_back(std::move(owned));
    // On an inactive object the component just waits; UpdateActiveInHierarchy sends its Awake on
    // activation.
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    Guarded("Awake", [c] { c->Awake(); });
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!activeInHierarchy_ || c->destroyRequested_ || (b && !b->enabled_)) return;
    c->enableCalled_ = true;
    Guarded("OnEnable", [c] { c->OnEnable(); });
    if (b) Runtime::Current().objects().QueueStart(b);
}

// The new transform takes over the local pose, parent and children of the old one, so the tree
// keeps its shape.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* t = replacement.get();
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* child : t->children_) child->parent_ = t;
    // Replaced in place to keep sibling order: [a, old, b] becomes [a, t, b].
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    transform_ = t;
    ObjectStore& store = Runtime::Current().objects();
    store.Unregister(old->GetInstanceID());
    // Moved out first, as assigning over the slot would delete the old transform at once;
    // ownership passes to the store instead.
    std::unique_ptr<Component> previous = std::move(components_[0]);
    components_[0] = std::move(replacement);
    store.Retire(std::move(previous));
    if (!activeInHierarchy_) return;
    // Same as any component added to an active object: Awake, then OnEnable, so that the OnDisable
    // it gets later has a matching OnEnable.
    t->awoken_ = true;
    Guarded("Awake", [t] { t->Awake(); });
    if (!activeInHierarchy_) return;
    t->enableCalled_ = true;
    Guarded("OnEnable", [t] { t->OnEnable(); });
}

std::vector<GameObject*> AllRootObjects() {
    std::vector<GameObject*> out;
    for (Scene* s : Runtime::Current().scenes().loadedScenes())
        out.insert(out.end(), s->GetRootGameObjects().begin(), s->GetRootGameObjects().end());
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    const auto slash = name.find('/');
    for (GameObject* root : AllRootObjects()) {
        if (slash != std::string_view::npos) {
            if (root->activeInHierarchy_ && root->name_ == name.substr(0, slash)) {
                // For "A/B/C" the root must be named "A", and "B/C" is looked up beneath it. If
                // that fails, the next root is tried, as several may share a name.
                Transform* t = root->transform_->Find(name.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
            }
            continue;
        }
        GameObject* found = nullptr;
        root->Visit(false, [&](const GameObject& go) {
            if (go.name_ != name) return true;
            found = const_cast<GameObject*>(&go);
            return false;
        });
        if (found) return found;
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves: passing a child keeps its root and everything under it.
    GameObject* root = object->transform_->root()->gameObject();
    Scene& kept = Runtime::Current().scenes().keptScene();
    if (root->scene_ == &kept) return;
    // A detached root may have no scene, and then there is no list to take it from.
    if (root->scene_) std::erase(root->scene_->roots_, root);
    root->scene_ = &kept;
    kept.roots_.push_back(root);
}

const std::string& Component::name() const {
    return gameObject_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}
bool Component::isActiveAndEnabled() const {
    return gameObject_->activeInHierarchy();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy();
}

// The flag is stored even when no callback can run yet. A behaviour that disables itself in Awake
// gets no OnEnable, because the activation code reads the flag afterwards.
void Behaviour::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* go = gameObject();
    if (!go->activeInHierarchy() || !awoken() || destroyRequested_) return;
    if (enabled && !enableCalled_) {
        // Set before the call, so disabling from inside OnEnable still sends the matching
        // OnDisable.
        enableCalled_ = true;
        Guarded("OnEnable", [this] { OnEnable(); });
        Runtime::Current().objects().QueueStart(this);
    } else if (!enabled && enableCalled_) {
        // Unlike deactivating the object, this path does not call StopAllCoroutines.
        enableCalled_ = false;
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace engine
