#pragma once
// The parsed, checked objects of a template or scene document, and building live objects from them.
// Parsing resolves every reference path to an (object, component) index pair, so building only
// creates objects and writes values: a document is parsed once and built many times.
//
// Object JSON: {"name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//               "transform": {"position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//               "components": [{"type": "Button", "enabled": true, "fields": {...}}],
//               "children": [...]}
// Only "name" is required. See docs/assets.md for the formats.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class GameObject;
class Transform;

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    std::optional<bool> enabled;  // behaviours only
    RecordValue fields;
};

struct TemplateObject {
    std::string name;
    bool active = true;
    int parent = -1;  // index into the document's objects; -1 for a top-level object
    std::vector<int> children;
    RecordValue settings;                       // GameObject fields other than name and active (layer, tag)
    RecordValue placement;                      // fields of the object's transform, from "transform"
    std::vector<TemplateComponent> components;  // as authored
    // The component list references index: the transform first (a transform-replacing class when
    // one is listed), then the other components in authored order.
    std::vector<const TypeInfo*> componentTypes;
    std::vector<int> componentSlot;  // authored index -> index in componentTypes
};

class ObjectTree : public RefResolver {
  public:
    // In a template, paths start below the root ("Panel/Button", "." for the root itself); in a
    // scene, at the top-level objects ("GameManager/Levels").
    enum class Paths { BelowRoot, FromTopLevel };

    // Reads the objects at `tops` (JSON objects and their JSON paths). Faults go to `reader`.
    bool Parse(const std::vector<std::pair<const nlohmann::json*, std::string>>& tops, Paths paths,
               JsonReader& reader);

    // Builds the top-level objects under `parent` (a scene root when null). Each is created inactive,
    // fully built (components, fields, references), then given its authored active flag, so every
    // Awake sees its fields set. With `worldPositionStays` a top-level placement is the world
    // placement, else it is local to `parent`. `detached` objects belong to no scene and stay inactive.
    std::vector<GameObject*> Build(Transform* parent, bool worldPositionStays, bool detached) const;

    const std::vector<TemplateObject>& objects() const { return objects_; }
    const std::vector<int>& tops() const { return tops_; }

    std::optional<RefTarget> Resolve(std::string_view path, const FieldType& type,
                                     std::string& error) const override;

  private:
    class AuthoredView;
    struct Source {
        const nlohmann::json* json;
        std::string path;
    };
    int ReadStructure(const nlohmann::json& json, const std::string& path, int parent, JsonReader& reader);
    void ReadComponents(const nlohmann::json& list, const std::string& path, TemplateObject& object,
                        std::vector<Source>& sources, JsonReader& reader);
    static void IndexComponents(TemplateObject& object);
    void ReadValues(int index, JsonReader& reader);
    void CheckRules(JsonReader& reader) const;
    std::optional<int> FindObject(std::string_view path, std::string& error) const;
    void WriteObject(int index, const std::vector<GameObject*>& made, const WriteContext& context) const;

    std::vector<TemplateObject> objects_;  // preorder
    std::vector<int> tops_;
    Paths paths_ = Paths::BelowRoot;
    // Parse-time only: where each object and component came from.
    std::vector<Source> objectSources_;
    std::vector<std::vector<Source>> componentSources_;
    std::size_t componentCount_ = 0;
};

}  // namespace engine
