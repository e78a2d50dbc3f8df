#pragma once
// The two template lists as data assets of the content catalogue, so the boot object can load them
// by address: {"type": "MiniGamesPrefabList", "fields": {"MiniGamePrefabs": [address...]}}, and the
// same for micro-games. An empty address stands for an entry without a template.
#include <string>
#include <vector>

#include "core/data/template_lists.h"

namespace game {

struct MiniGamesPrefabListAsset : MiniGamesPrefabList {
    void SetMiniGamePrefabs(std::vector<std::string> addresses);
};

struct MicroGamesPrefabListAsset : MicroGamesPrefabList {
    void SetMicroGamePrefabs(std::vector<std::string> addresses);
};

void RegisterTemplateListAssetTypes();

}  // namespace game
