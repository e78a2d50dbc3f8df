#pragma once
// Components live on a GameObject and receive the lifecycle callbacks. `Behaviour` adds the enabled
// flag and the per-frame callbacks; game scripts derive from it.
//
// Timing (see docs/ARCHITECTURE.md): Awake once, when the object is first active in the hierarchy
// (at AddComponent when it already is); OnEnable/OnDisable on every change of effective activity;
// Start once, at the next frame's update phase, before the first Update; OnDestroy when the deferred
// destroy runs, only for components that were awoken.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Routine;
class Coroutine;
namespace detail {
class RoutineScheduler;
}

// Execution order of a component class: declare `static constexpr engine::ScriptOrder kScriptOrder{N};`
// in the class. Lower runs earlier; classes without one run at 0; insertion order within one order.
struct ScriptOrder {
    int order = 0;
};

class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Contacts, delivered by the physics module.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Whether the component takes part in callbacks now (a plain component: its object is active).
    virtual bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class ObjectStore;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable has run without a matching OnDisable
};

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const override;

    virtual void Start() {}
    // The defaults mark the class as not needing the call; the dispatcher then drops it, so only
    // classes that override a per-frame callback cost anything per frame.
    virtual void Update() { needs_ &= ~kNeedsUpdate; }
    virtual void LateUpdate() { needs_ &= ~kNeedsLateUpdate; }
    virtual void FixedUpdate() { needs_ &= ~kNeedsFixedUpdate; }
    // Immediate-mode GUI pass, once a frame after layout (see the UI module).
    virtual void OnGUI() { needs_ &= ~kNeedsGui; }

    int scriptOrder() const { return scriptOrder_; }
    bool started() const { return started_; }
    std::uint64_t sequence() const { return sequence_; }

    // Routines (routine.h), owned by this behaviour and resumed in start order. The routine runs at
    // once up to its first wait. On an inactive object it is not started (an error is logged) and
    // the handle names nothing. They end when the object is deactivated or this is destroyed.
    Coroutine StartCoroutine(Routine routine);
    // Ends the routine without resuming it; a stale or foreign handle does nothing.
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls of a registered method (methods.h) by name after `time` scaled seconds (at least one
    // frame later), then every `repeatRate` seconds for InvokeRepeating, at most once a frame. They
    // keep running while the object is inactive and end when this is destroyed.
    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

  private:
    friend class GameObject;
    friend class ObjectStore;
    friend class detail::RoutineScheduler;
    static constexpr std::uint8_t kNeedsUpdate = 1, kNeedsLateUpdate = 2, kNeedsFixedUpdate = 4,
                                  kNeedsGui = 8;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    std::uint8_t needs_ = kNeedsUpdate | kNeedsLateUpdate | kNeedsFixedUpdate | kNeedsGui;
    int scriptOrder_ = 0;
    std::uint64_t sequence_ = 0;
    // Kept by the routine module so that hosts without routines or invokes cost nothing there.
    std::uint32_t routineCount_ = 0;
    std::uint32_t invokeCount_ = 0;
};

}  // namespace engine
