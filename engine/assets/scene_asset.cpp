/*
 * Checks the outer shape of a scene document, a JSON object whose only key is "objects", and hands
 * the entries with their JSON paths to the object tree. The caller gets either a complete scene or
 * null with the faults appended to its list.
 */
#include "engine/assets/scene_asset.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<SceneAsset> SceneAsset::Parse(const nlohmann::json& json, std::string source,
                                              std::vector<std::string>& faults) {
    std::shared_ptr<SceneAsset> result(new SceneAsset());
    result->source_ = source;
    JsonReader reader(std::move(source));
    std::vector<std::pair<const nlohmann::json*, std::string>> tops;
    if (!json.is_object()) {
        reader.Fault("", "expected object with \"objects\"");
    } else if (auto it = json.find("objects"); it == json.end()) {
        reader.Fault("", "missing required key 'objects'");
    } else if (!it->is_array()) {
        reader.Fault("/objects", "expected array of objects");
    } else {
        for (std::size_t i = 0; i < it->size(); ++i)
            tops.emplace_back(&(*it)[i], JsonReader::Child("/objects", i));
        for (auto key = json.begin(); key != json.end(); ++key)
            if (key.key() != "objects")
                reader.Fault(JsonReader::Child("", key.key()), "unknown key of a scene");
    }
    // Called even when the outer shape was wrong: `tops` is then empty, and the faults already in
    // the reader make it return false.
    if (!result->tree_.Parse(tops, ObjectTree::Paths::FromTopLevel, reader)) {
        faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
        return nullptr;
    }
    return result;
}

}  // namespace engine
