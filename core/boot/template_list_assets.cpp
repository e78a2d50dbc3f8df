/*
 * Turns lists of template addresses from content into the two game template lists. Registration
 * ties each content field to a setter, and the setter rebuilds the whole base list from the
 * addresses, so a second call replaces the earlier entries instead of adding to them.
 */
#include "core/boot/template_list_assets.h"

#include "engine/reflect/reflect.h"

namespace game {

namespace {
std::vector<TemplateReference> References(std::vector<std::string> addresses) {
    std::vector<TemplateReference> references;
    references.reserve(addresses.size());
    // One reference per address, in the same order; an empty address keeps its place, so later
    // positions do not shift.
    for (std::string& address : addresses) references.push_back({std::move(address)});
    return references;
}
}  // namespace

void MiniGamesPrefabListAsset::SetMiniGamePrefabs(std::vector<std::string> addresses) {
    // The cast assigns only the base part, which holds the list.
    static_cast<MiniGamesPrefabList&>(*this) = MiniGamesPrefabList(References(std::move(addresses)));
}

void MicroGamesPrefabListAsset::SetMicroGamePrefabs(std::vector<std::string> addresses) {
    static_cast<MicroGamesPrefabList&>(*this) = MicroGamesPrefabList(References(std::move(addresses)));
}

void RegisterTemplateListAssetTypes() {
    engine::Reflect<MiniGamesPrefabListAsset>("MiniGamesPrefabList")
        .Property("MiniGamePrefabs", &MiniGamesPrefabListAsset::SetMiniGamePrefabs);
    engine::Reflect<MicroGamesPrefabListAsset>("MicroGamesPrefabList")
        .Property("MicroGamePrefabs", &MicroGamesPrefabListAsset::SetMicroGamePrefabs);
}

}  // namespace game
