#pragma once
// A scene document: {"objects": [...]}, its top-level objects built into the active scene when the
// scene loads. References inside a scene start at a top-level object's name
// ("GameManager/Levels:LevelManager"). Scenes register with the scene manager by name
// (AssetCatalog::RegisterScenes), so SceneManager::LoadScene builds them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"

namespace engine {

class GameObject;

class SceneAsset {
  public:
    // Null when the document has faults, each appended to `faults`.
    static std::shared_ptr<SceneAsset> Parse(const nlohmann::json& json, std::string source,
                                             std::vector<std::string>& faults);

    // Every top-level object, as roots of the active scene, each built whole before any is activated.
    std::vector<GameObject*> Build() const { return tree_.Build(nullptr, false, false); }

    const std::vector<TemplateObject>& objects() const { return tree_.objects(); }
    const std::string& source() const { return source_; }

  private:
    SceneAsset() = default;
    std::string source_;
    ObjectTree tree_;
};

}  // namespace engine
