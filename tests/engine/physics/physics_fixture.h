#pragma once
// Shared pieces of the physics tests: a component that writes down every contact callback it gets,
// and builders for the few kinds of objects the scenes are made of.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/headless_runtime.h"

namespace engine::testing {

// Writes "TriggerEnter:Other", "CollisionStay:Other", ... in the order the callbacks come.
class ContactRecorder : public Behaviour {
  public:
    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { NoteCollision("CollisionExit", c); }

    std::vector<std::string> TakeLog() {
        auto out = std::move(log);
        log.clear();
        return out;
    }

    std::vector<std::string> log;
    Collision lastCollision;

  private:
    void Note(const char* what, Collider* other) { log.push_back(std::string(what) + ":" + other->name()); }
    void NoteCollision(const char* what, const Collision& c) {
        lastCollision = c;
        log.push_back(std::string(what) + ":" + c.gameObject->name());
    }
};

inline GameObject* MakeObject(const std::string& name, glm::vec3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->set_layer(layer);
    return go;
}

inline BoxCollider* AddBox(GameObject* go, glm::vec3 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->set_size(size);
    box->set_isTrigger(trigger);
    return box;
}

inline SphereCollider* AddSphere(GameObject* go, float radius, bool trigger = false) {
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->set_radius(radius);
    sphere->set_isTrigger(trigger);
    return sphere;
}

inline Rigidbody* AddBody(GameObject* go, bool kinematic = false) {
    auto* body = go->AddComponent<Rigidbody>();
    body->set_isKinematic(kinematic);
    return body;
}

// Steps exactly one fixed step per tick (the default fixed step is 0.02 s).
class PhysicsTest : public HeadlessRuntime {
  protected:
    static constexpr double kStep = 0.02;
    void Step(int steps = 1) { Tick(steps, kStep); }
};

}  // namespace engine::testing
