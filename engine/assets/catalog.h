#pragma once
// The content catalogue: addresses mapped to files under the content root, loaded asynchronously
// through `Addressables`, and the scenes registered with the scene manager. The catalogue is the
// file "catalog.json" at the content root:
//
//     {"addresses": {"MiniGamesList": "Lists/MiniGames.json", "Popup": "Templates/Popup.json"},
//      "scenes": {"Main": "Scenes/Main.json"}}
//
// What an address holds is decided by the type it is loaded as: a Template, or a data asset of a
// registered record type ({"type": "<record type>", "fields": {...}}). Each asset is read and
// checked once per runtime and cached; the cache lives with the runtime.
#include <filesystem>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/async_operation.h"
#include "engine/reflect/asset_address.h"

namespace engine {

struct AssetCatalog {
    // This runtime's content root: ContentRoot::Resolve() unless set here (tools and tests point a
    // runtime at other content). Setting it forgets the catalogue and every asset loaded by address.
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentRootPath();

    // Whether the catalogue maps the address to a file.
    static bool Contains(std::string_view address);

    // Registers every scene of the catalogue with this runtime's scene manager (entries refused
    // when the catalogue was read are left out). A scene file is read and checked when the scene
    // first loads; a faulty file is logged and the scene loads empty.
    static void RegisterScenes();
    // One scene file, by path under the content root; false (logged) for a path outside it.
    static bool RegisterScene(std::string name, std::string_view relativePath);
};

namespace detail {
std::shared_ptr<LoadOperation> StartLoad(std::string_view address, std::type_index type,
                                         std::shared_ptr<LoadOperation> (*make)());
}

struct Addressables {
    // The load of `address` as a T (a Template, or a registered record type for data assets). Done
    // before returning when the asset is loaded already; otherwise completed in the update phase of
    // a later frame. A failure (address not in the catalogue, unreadable or faulty file) is logged
    // and the handle ends Failed, with the message in OperationException.
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view address) {
        auto operation = detail::StartLoad(address, typeid(T), &detail::MakeLoadOperation<T>);
        return AsyncOperationHandle<T>(std::static_pointer_cast<detail::TypedLoadOperation<T>>(operation));
    }
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync<T>(reference.address);
    }
};

}  // namespace engine
