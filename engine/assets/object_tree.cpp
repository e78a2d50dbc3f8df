/*
 * Turns the JSON objects of a document into a flat list of checked templates and builds live
 * objects from that list. Parsing takes three passes: structure first, then field values, when
 * every object is listed and can be a reference target, then the content rules if no fault was
 * recorded. A resolved reference is an index into that list plus an index into the object's
 * componentTypes. Building creates all objects and components before it writes any value, so the
 * same index pairs lead to live pointers, and it activates the top-level objects last.
 */
#include "engine/assets/object_tree.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/gameobject.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Keys that the structure pass or the "transform" step of ReadValues handles. ReadValues looks up
// any other key as a GameObject field and faults it when there is none.
bool IsStructuralKey(std::string_view key) {
    return key == "name" || key == "active" || key == "components" || key == "children" || key == "transform";
}

// For error messages only. Falls back to a general phrase when the field type carries no C++ type
// or that type is not registered.
std::string TypeNameOf(const FieldType& type) {
    if (type.cppType)
        if (const TypeInfo* info = TypeRegistry::Find(*type.cppType)) return info->name;
    return "the field's type";
}

// Divides per axis and gives 0 where the divisor is 0, so a flattened parent yields no infinity or
// NaN: (4, 2, 3) by (2, 0, 3) is (2, 0, 1).
glm::vec3 DivideOrZero(glm::vec3 a, glm::vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

// Appends to the tree's lists without resetting them, so a tree is parsed once. The JSON behind
// `tops` must stay alive during the call. The result is the reader's overall state, so faults the
// caller recorded beforehand also make it false.
bool ObjectTree::Parse(const std::vector<std::pair<const nlohmann::json*, std::string>>& tops, Paths paths,
                       JsonReader& reader) {
    paths_ = paths;
    for (const auto& [json, path] : tops) {
        const int index = ReadStructure(*json, path, -1, reader);
        if (index >= 0) tops_.push_back(index);
    }
    // Values last: references may point at any object of the document, later ones included.
    reader.SetResolver(this);
    for (std::size_t i = 0; i < objects_.size(); ++i) ReadValues(static_cast<int>(i), reader);
    // The resolver is set only while values are read, so the reader keeps no pointer to this tree
    // afterwards.
    reader.SetResolver(nullptr);
    // Rules judge what was read; over a document with faulty fields they would only add noise.
    if (reader.ok()) CheckRules(reader);
    // The sources point into the caller's JSON, which may go away after this call. CheckRules
    // still needs their paths to report faults, so they are dropped only after it.
    objectSources_.clear();
    componentSources_.clear();
    // Counts one transform per object plus the other components; Build reserves its flat component
    // list from this.
    for (const TemplateObject& o : objects_) componentCount_ += o.componentTypes.size();
    return reader.ok();
}

// Adds the object and then, recursively, its children, so a parent's index is lower than its
// children's, which Build relies on. Returns the new index, or -1 for a value that is not an
// object, which gets no entry at all. Other faults are recorded and reading goes on, so one parse
// can report many.
int ObjectTree::ReadStructure(const nlohmann::json& json, const std::string& path, int parent,
                              JsonReader& reader) {
    if (!json.is_object()) {
        reader.Fault(path, "expected object");
        return -1;
    }
    // The object list and both source lists grow together, so one index fits all three.
    const int index = static_cast<int>(objects_.size());
    objects_.emplace_back().parent = parent;
    objectSources_.push_back({&json, path});
    componentSources_.emplace_back();

    if (auto it = json.find("name"); it == json.end()) {
        reader.Fault(path, "missing required key 'name'");
    } else if (!it->is_string()) {
        reader.Fault(JsonReader::Child(path, "name"), "expected string");
    } else {
        objects_[index].name = it->get<std::string>();
    }
    if (auto it = json.find("active"); it != json.end()) {
        if (it->is_boolean()) {
            objects_[index].active = it->get<bool>();
        } else {
            reader.Fault(JsonReader::Child(path, "active"), "expected boolean");
        }
    }

    std::vector<Source> sources;
    if (auto it = json.find("components"); it != json.end())
        ReadComponents(*it, JsonReader::Child(path, "components"), objects_[index], sources, reader);
    componentSources_[index] = std::move(sources);
    // Runs even when components were missing or faulty, so componentTypes[0] exists for each
    // object before ReadValues and Resolve use it.
    IndexComponents(objects_[index]);

    if (auto it = json.find("children"); it != json.end()) {
        const std::string childrenPath = JsonReader::Child(path, "children");
        if (!it->is_array()) {
            reader.Fault(childrenPath, "expected array of objects");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                // The recursion appends to objects_ and may move its storage. A reference to this
                // object taken before the call could dangle, hence the fresh objects_[index] on
                // the next line.
                const int child = ReadStructure((*it)[i], JsonReader::Child(childrenPath, i), index, reader);
                if (child >= 0) objects_[index].children.push_back(child);
            }
        }
    }
    return index;
}

// Appends one component and one source for each good entry, in step, so index k means the same in
// both lists. A faulty entry is reported and left out of both, which is harmless to later indexes
// because any fault makes Parse fail.
void ObjectTree::ReadComponents(const nlohmann::json& list, const std::string& path, TemplateObject& object,
                                std::vector<Source>& sources, JsonReader& reader) {
    if (!list.is_array()) {
        reader.Fault(path, "expected array of components");
        return;
    }
    const TypeInfo* transformType = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string entryPath = JsonReader::Child(path, i);
        if (!entry.is_object()) {
            reader.Fault(entryPath, "expected object");
            continue;
        }
        auto typeIt = entry.find("type");
        if (typeIt == entry.end()) {
            reader.Fault(entryPath, "missing required key 'type'");
            continue;
        }
        const std::string typePath = JsonReader::Child(entryPath, "type");
        if (!typeIt->is_string()) {
            reader.Fault(typePath, "expected string");
            continue;
        }
        const std::string typeName = typeIt->get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            reader.Fault(typePath, "unknown component type '" + typeName + "'");
            continue;
        }
        if (!type->isComponent) {
            reader.Fault(typePath, "'" + typeName + "' is a record type, not a component");
            continue;
        }
        // Without an addTo function Build would have no way to create the component.
        if (!type->addTo) {
            reader.Fault(typePath, "'" + typeName + "' cannot be added to an object (abstract class)");
            continue;
        }
        // `enabled` stays empty unless authored; WriteObject then leaves the component's own flag
        // alone.
        TemplateComponent component{type, std::nullopt, {}};
        // A bad key only clears this flag instead of leaving the loop, so the entry's remaining
        // keys are checked too.
        bool good = true;
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "type" || it.key() == "fields") continue;
            if (it.key() != "enabled") {
                reader.Fault(JsonReader::Child(entryPath, it.key()), "unknown key of a component");
                good = false;
            } else if (!it->is_boolean()) {
                reader.Fault(JsonReader::Child(entryPath, "enabled"), "expected boolean");
                good = false;
            } else if (!type->isBehaviour) {
                reader.Fault(JsonReader::Child(entryPath, "enabled"),
                             "'" + typeName + "' has no enabled flag");
                good = false;
            } else {
                component.enabled = it->get<bool>();
            }
        }
        // Checked before the entry is dropped for bad keys, so a second transform is reported even
        // when the first one was faulty.
        if (type->isTransform) {
            if (transformType) {
                reader.Fault(typePath, "an object has one transform: '" + typeName + "' after '" +
                                           transformType->name + "'");
                continue;
            }
            transformType = type;
        }
        if (!good) continue;
        auto fieldsIt = entry.find("fields");
        // A null source means the entry has no "fields" key; ReadValues then skips it and the
        // record stays empty.
        sources.push_back(
            {fieldsIt == entry.end() ? nullptr : &*fieldsIt, JsonReader::Child(entryPath, "fields")});
        object.components.push_back(std::move(component));
    }
}

// Lays out the list that references index. With authored components A, T, B, where T is a
// transform class, componentTypes becomes T, A, B and componentSlot becomes 1, 0, 2. With only A
// and B, slot 0 holds the plain Transform and the slots are 1, 2.
void ObjectTree::IndexComponents(TemplateObject& object) {
    const TypeInfo* transformType = TypeRegistry::Of<Transform>();
    for (const TemplateComponent& c : object.components)
        if (c.type->isTransform) transformType = c.type;
    object.componentTypes.push_back(transformType);
    for (const TemplateComponent& c : object.components) {
        if (c.type->isTransform) {
            object.componentSlot.push_back(0);
        } else {
            object.componentSlot.push_back(static_cast<int>(object.componentTypes.size()));
            object.componentTypes.push_back(c.type);
        }
    }
}

// Reads the GameObject fields, the placement and the component fields of one object. objects_ no
// longer grows in this pass, so holding a reference to the entry is fine here.
void ObjectTree::ReadValues(int index, JsonReader& reader) {
    TemplateObject& object = objects_[static_cast<std::size_t>(index)];
    const Source& source = objectSources_[static_cast<std::size_t>(index)];
    const nlohmann::json& json = *source.json;
    const TypeInfo& gameObjectType = *TypeRegistry::Of<GameObject>();
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (IsStructuralKey(it.key())) continue;
        const std::string path = JsonReader::Child(source.path, it.key());
        const FieldInfo* field = gameObjectType.FindField(it.key());
        if (!field) {
            reader.Fault(path, "unknown key of an object");
            continue;
        }
        FieldValue value{field, {}};
        // A value that cannot be read is left out and the loop goes on to the next key.
        if (!reader.ReadValue(it.value(), field->type, path, value.value)) continue;
        // Layers index 32-bit masks everywhere (cameras, physics): one outside them is a fault here,
        // not a shift by 40 later.
        if (it.key() == "layer") {
            // Relies on the "layer" field being read as an integer; std::get throws if the value
            // holds another alternative.
            const auto layer = std::get<std::int64_t>(value.value.data);
            if (layer < 0 || layer >= LayerMask::kLayerCount) {
                reader.Fault(path,
                             "layer out of range [0, " + std::to_string(LayerMask::kLayerCount - 1) + "]");
                continue;
            }
        }
        object.settings.fields.push_back(std::move(value));
    }
    // Read against the type in slot 0, so when a transform-replacing class is listed, "transform"
    // is read with that class's fields.
    if (auto it = json.find("transform"); it != json.end())
        reader.ReadRecord(*it, *object.componentTypes[0], JsonReader::Child(source.path, "transform"),
                          object.placement);
    const std::vector<Source>& components = componentSources_[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < object.components.size(); ++k) {
        if (!components[k].json) continue;
        reader.ReadRecord(*components[k].json, *object.components[k].type, components[k].path,
                          object.components[k].fields);
    }
}

// One authored component of the document being parsed, as the content rules see it.
class ObjectTree::AuthoredView final : public AuthoredComponent {
  public:
    AuthoredView(const ObjectTree& tree, std::size_t object, std::size_t component, JsonReader& reader)
        : tree_(tree), object_(object), component_(component), reader_(reader) {}

    // Finds only fields the document sets; null means the field was not authored, not that it does
    // not exist.
    const Value* Field(std::string_view name) const override {
        for (const FieldValue& value : Authored().fields.fields)
            if (value.field->name == name) return &value.value;
        return nullptr;
    }
    // Goes from a reference's componentTypes index back to the authored index, the reverse of
    // componentSlot. With slots 1, 0, 2, target component 0 gives authored component 1. An object
    // reference has component -1 and yields null.
    std::unique_ptr<AuthoredComponent> Target(RefTarget target) const override {
        if (target.object < 0 || target.component < 0) return nullptr;
        const auto object = static_cast<std::size_t>(target.object);
        const std::vector<int>& slots = tree_.objects_[object].componentSlot;
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (slots[k] == target.component)
                return std::make_unique<AuthoredView>(tree_, object, k, reader_);
        return nullptr;  // a transform left to its defaults
    }
    void Fault(std::string_view field, std::string_view what) const override {
        reader_.Fault(JsonReader::Child(tree_.componentSources_[object_][component_].path, field), what);
    }

  private:
    const TemplateComponent& Authored() const { return tree_.objects_[object_].components[component_]; }

    const ObjectTree& tree_;
    std::size_t object_, component_;
    JsonReader& reader_;
};

void ObjectTree::CheckRules(JsonReader& reader) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t k = 0; k < objects_[i].components.size(); ++k)
            for (ContentRule rule : objects_[i].components[k].type->rules)
                rule(AuthoredView(*this, i, k, reader));
}

// Walks the path one name at a time, taking the first child with a matching name, so later
// siblings of the same name cannot be reached. "A/B" looks up "A", then "B" among A's children. In
// a template the walk starts at the first top-level object; in a scene `current` starts empty and
// the first name is sought in tops_.
std::optional<int> ObjectTree::FindObject(std::string_view path, std::string& error) const {
    if (path.empty()) {
        error = "empty reference path (null stands for no reference)";
        return std::nullopt;
    }
    std::optional<int> current;
    if (paths_ == Paths::BelowRoot) {
        if (tops_.empty()) {
            error = "reference into a document without objects";
            return std::nullopt;
        }
        current = tops_.front();
        if (path == ".") return current;
    }
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (name.empty()) {
            error = "dangling reference '" + std::string(path) + "': empty object name in the path";
            return std::nullopt;
        }
        const std::vector<int>& candidates =
            current ? objects_[static_cast<std::size_t>(*current)].children : tops_;
        std::optional<int> next;
        for (int candidate : candidates)
            if (objects_[static_cast<std::size_t>(candidate)].name == name) {
                next = candidate;
                break;
            }
        if (!next) {
            error = "dangling reference '" + std::string(path) + "': " +
                    (current ? "'" + objects_[static_cast<std::size_t>(*current)].name + "'"
                             : std::string("the scene")) +
                    " has no child '" + std::string(name) + "'";
            return std::nullopt;
        }
        current = next;
    }
    return current;
}

// Splits at the last colon: "Panel/Button:Image" is object path "Panel/Button" and type "Image".
// Without a type name the first component the field accepts wins, in componentTypes order, so the
// transform is tried first. With one, the first component of that name decides: it is accepted or
// the reference is an error. The object path may not be empty, so a template's own root is written
// ".:Image".
std::optional<RefTarget> ObjectTree::Resolve(std::string_view path, const FieldType& type,
                                             std::string& error) const {
    const auto colon = path.rfind(':');
    const std::string_view objectPath = path.substr(0, colon);
    const std::string_view typeName =
        colon == std::string_view::npos ? std::string_view{} : path.substr(colon + 1);
    if (type.kind == FieldKind::ObjectRef && colon != std::string_view::npos) {
        error = "'" + std::string(path) + "' names a component; this field holds an object";
        return std::nullopt;
    }
    auto object = FindObject(objectPath, error);
    if (!object) return std::nullopt;
    if (type.kind == FieldKind::ObjectRef) return RefTarget{*object, -1};

    const std::vector<const TypeInfo*>& types = objects_[static_cast<std::size_t>(*object)].componentTypes;
    for (std::size_t k = 0; k < types.size(); ++k) {
        if (!typeName.empty() && types[k]->name != typeName) continue;
        if (type.accepts && type.accepts(*types[k])) return RefTarget{*object, static_cast<int>(k)};
        if (!typeName.empty()) {
            error = "'" + std::string(path) + "' is a " + types[k]->name + ", which a reference to " +
                    TypeNameOf(type) + " cannot hold";
            return std::nullopt;
        }
    }
    error = "dangling reference '" + std::string(path) + "': the object has no " +
            (typeName.empty() ? TypeNameOf(type) : std::string(typeName)) + " component";
    return std::nullopt;
}

// Returns the top-level objects in the order of tops_. If a std::exception is thrown on the way,
// it is logged, the objects made so far are destroyed and the result is empty.
std::vector<GameObject*> ObjectTree::Build(Transform* parent, bool worldPositionStays, bool detached) const {
    std::vector<GameObject*> built;
    try {
        std::vector<GameObject*> made(objects_.size(), nullptr);
        // Where each object's components start in the flat list. If the first two objects have 2
        // and 3 component types, they start at 0 and 2, and slot 1 of the second is entry 3.
        std::vector<std::uint32_t> first(objects_.size());
        std::vector<Component*> components;
        components.reserve(componentCount_);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            const TemplateObject& o = objects_[i];
            GameObject* go = nullptr;
            if (o.parent >= 0) {
                // The parent was made in an earlier turn, since parents come first in objects_. A
                // child can take its authored flag at once because its top-level object is still
                // inactive.
                go = GameObject::Create(o.name, made[static_cast<std::size_t>(o.parent)]->transform(),
                                        o.active);
            } else {
                go =
                    detached ? GameObject::CreateDetached(o.name) : GameObject::Create(o.name, parent, false);
                built.push_back(go);
            }
            made[i] = go;
            first[i] = static_cast<std::uint32_t>(components.size());
            components.resize(components.size() + o.componentTypes.size(), nullptr);
            for (std::size_t k = 0; k < o.components.size(); ++k)
                components[first[i] + static_cast<std::size_t>(o.componentSlot[k])] =
                    o.components[k].type->addTo(*go);
            // Read last: a transform-replacing class listed above has replaced the first one.
            components[first[i]] = go->transform();
        }
        const WriteContext context{made, first, components};
        // A separate loop after creation, because a reference may point at an object or component
        // that comes later in the list.
        for (std::size_t i = 0; i < objects_.size(); ++i) WriteObject(static_cast<int>(i), made, context);
        // At this point the local values still hold the authored numbers, which are meant as world
        // values, so they are converted to the parent's space. An authored scale of 1 under a
        // parent whose lossyScale is 2 becomes 0.5.
        if (parent && worldPositionStays && !detached) {
            for (GameObject* top : built) {
                Transform* t = top->transform();
                const glm::vec3 position = t->localPosition();
                const glm::quat rotation = t->localRotation();
                const glm::vec3 scale = t->localScale();
                t->SetLocalPosition(parent->InverseTransformPoint(position));
                t->SetLocalRotation(glm::inverse(parent->rotation()) * rotation);
                t->SetLocalScale(DivideOrZero(scale, parent->lossyScale()));
            }
        }
        // built and tops_ both list the top-level objects in document order, so one index serves
        // both.
        if (!detached)
            for (std::size_t t = 0; t < built.size(); ++t)
                if (objects_[static_cast<std::size_t>(tops_[t])].active) built[t]->SetActive(true);
    } catch (const std::exception& e) {
        // Half-built objects are inactive: nothing has run on them yet, so they just go.
        Debug::LogException(e, "building objects from content");
        for (GameObject* go : built) Object::Destroy(go);
        built.clear();
    }
    return built;
}

// Writes settings, then the placement, then each component's fields. A transform class listed as a
// component shares slot 0 with the placement, so a field set in both places ends with the
// component's value.
void ObjectTree::WriteObject(int index, const std::vector<GameObject*>& made,
                             const WriteContext& context) const {
    const TemplateObject& o = objects_[static_cast<std::size_t>(index)];
    GameObject* go = made[static_cast<std::size_t>(index)];
    for (const FieldValue& f : o.settings.fields) f.field->write(go, f.value, context);
    // The write functions take an untyped pointer, so it must come from the same TypeInfo whose
    // fields were read in ReadValues.
    void* transform = o.componentTypes[0]->self(go->transform());
    for (const FieldValue& f : o.placement.fields) f.field->write(transform, f.value, context);
    const std::size_t first = context.firstComponent[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < o.components.size(); ++k) {
        const TemplateComponent& tc = o.components[k];
        Component* component = context.components[first + static_cast<std::size_t>(o.componentSlot[k])];
        if (tc.enabled)
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->set_enabled(*tc.enabled);
        void* self = tc.type->self(component);
        for (const FieldValue& f : tc.fields.fields) f.field->write(self, f.value, context);
    }
}

}  // namespace engine
