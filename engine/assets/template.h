#pragma once
// An object template (prefab): one root object with its children and components, parsed and checked
// once, instantiated any number of times. Its root components can be read before any instance
// exists, through the prototype: a detached, never-activated copy built on first use.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/core/gameobject.h"

namespace engine {

class Template {
  public:
    // A template document: the root object at the top level. Null when the document has faults;
    // each fault ("<source>: <JSON path>: <what>") is appended to `faults`.
    static std::shared_ptr<Template> Parse(const nlohmann::json& json, std::string source,
                                           std::vector<std::string>& faults);

    // A new instance under `parent` (a root of the active scene when null). With
    // `worldPositionStays` the root's authored placement is its world placement, else it is local
    // to `parent`. The root keeps its authored active flag; Awake and OnEnable run as for any new
    // object, after every field and reference is set. Null (logged) if building failed.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    template <class T>
    T* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const {
        GameObject* root = Instantiate(parent, worldPositionStays);
        return root ? root->GetComponent<T>() : nullptr;
    }

    // The root of this runtime's prototype: built on first use with every component and field (its
    // references point inside the prototype), in no scene, inactive, so no lifecycle callback ever
    // runs on it. Its root reads inactive whatever the authored flag (see root().active).
    GameObject* Prototype() const;
    template <class T>
    T* GetComponent() const {
        GameObject* prototype = Prototype();
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }

    const TemplateObject& root() const { return tree_.objects().front(); }
    const std::vector<TemplateObject>& objects() const { return tree_.objects(); }
    const std::string& source() const { return source_; }

  private:
    Template() = default;

    std::string source_;
    ObjectTree tree_;
    std::uint64_t id_ = 0;  // names this template's prototype in each runtime; never reused
};

}  // namespace engine
