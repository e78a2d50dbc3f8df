/*
 * Maps addresses to files and carries each load from request to completion. StartLoad files an
 * operation under its address and type and queues it; the update hook ProcessPending, or
 * CompleteNow for a caller that waits, hands it to Complete, which runs Load and then the
 * subscribers. A successful operation stays in `loads` and so doubles as the asset cache. Scenes
 * take a separate path: they are registered by name, and BuildScene reads the file when the scene
 * loads.
 */
#include "engine/assets/catalog.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/assets/content_root.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/reflect/json_reader.h"

namespace engine {

namespace {

struct CatalogState {
    std::optional<std::filesystem::path> rootOverride;
    bool catalogueRead = false;
    std::unordered_map<std::string, std::string> addresses;   // address -> file under the root
    std::vector<std::pair<std::string, std::string>> scenes;  // in catalogue order
    // Loads in flight and loaded assets, by address and requested type.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<detail::LoadOperation>> loads;
    // Loads not yet completed. Normally each is in `loads` too, but SetContentRoot empties `loads`
    // and leaves this list alone.
    std::vector<std::shared_ptr<detail::LoadOperation>> pending;
    std::unordered_map<std::string, std::shared_ptr<SceneAsset>> sceneFiles;
    // 0 until the first load installs ProcessPending.
    Runtime::HookId hook = 0;
};

CatalogState& State() {
    return StaticState<CatalogState>();
}

// Without an override the root is resolved again on every call, not remembered.
std::filesystem::path Root(const CatalogState& s) {
    return s.rootOverride ? *s.rootOverride : ContentRoot::Resolve();
}

// The entries whose value is a string naming a file inside the root; the others are faults.
std::vector<std::pair<std::string, std::string>> ReadEntries(const nlohmann::json& json,
                                                             const std::string& path,
                                                             const std::filesystem::path& root,
                                                             JsonReader& reader) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!json.is_object()) {
        reader.Fault(path, "expected object of name -> file");
        return entries;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string entryPath = JsonReader::Child(path, it.key());
        std::string error;
        if (it.key().empty()) {
            reader.Fault(entryPath, "empty name");
        } else if (!it->is_string()) {
            reader.Fault(entryPath, "expected file path (string)");
        } else if (!ContentRoot::Join(root, it->get<std::string>(), error)) {
            // Join refuses empty, absolute and ".." paths, so "../Popup.json" becomes a fault here
            // and never enters the catalogue. Whether the file exists is not checked.
            reader.Fault(entryPath, error);
        } else {
            entries.emplace_back(it.key(), it->get<std::string>());
        }
    }
    return entries;
}

// Read on first use. A faulty entry is logged and left out; the good entries stay usable.
void ReadCatalogue(CatalogState& s) {
    if (s.catalogueRead) return;
    // Set before reading, so a missing or malformed catalogue is reported once and not read again
    // until SetContentRoot clears the flag.
    s.catalogueRead = true;
    const std::filesystem::path root = Root(s);
    const std::filesystem::path file = root / "catalog.json";
    std::string error;
    auto json = ReadJsonFile(file, error);
    if (!json) {
        Debug::LogError(error + " (no address can be loaded)");
        return;
    }
    JsonReader reader(file.string());
    if (!json->is_object()) {
        reader.Fault("", "expected object with \"addresses\"");
    } else {
        if (!json->contains("addresses")) reader.Fault("", "missing required key 'addresses'");
        for (auto it = json->begin(); it != json->end(); ++it) {
            const std::string path = JsonReader::Child("", it.key());
            if (it.key() == "addresses") {
                for (auto& [address, target] : ReadEntries(*it, path, root, reader))
                    s.addresses.emplace(address, target);
            } else if (it.key() == "scenes") {
                s.scenes = ReadEntries(*it, path, root, reader);
            } else {
                reader.Fault(path, "unknown key of the catalogue");
            }
        }
    }
    LogFaults(reader.faults());
}

// Reads and checks the asset; sets the operation's outcome.
void Load(detail::LoadOperation& op) {
    CatalogState& s = State();
    ReadCatalogue(s);
    auto entry = s.addresses.find(op.address);
    std::vector<std::string> faults;
    std::shared_ptr<void> asset;
    if (entry == s.addresses.end()) {
        faults.push_back("unknown address '" + op.address + "': not in " +
                         (Root(s) / "catalog.json").string());
    } else {
        std::string error;
        // Dereferenced unchecked because Join judges the relative path alone, and ReadEntries kept
        // only paths that it accepts.
        const std::filesystem::path file = *ContentRoot::Join(Root(s), entry->second, error);
        if (op.type == std::type_index(typeid(Template))) {
            asset = ReadTemplateFile(file, faults);
        } else if (const TypeInfo* type = TypeRegistry::Find(op.type); type && type->makeRecord) {
            asset = ReadDataAssetFile(file, *type, faults);
        } else {
            faults.push_back("address '" + op.address +
                             "': the requested type is neither a template nor a registered record");
        }
    }
    if (asset) {
        op.result = std::move(asset);
        op.status = AsyncOperationStatus::Succeeded;
        return;
    }
    op.exception = LogFaults(faults);
    op.status = AsyncOperationStatus::Failed;
}

// The caller must hold its own reference to `op`: the erase below may drop the one in `pending`
// before `keep` is taken. ProcessPending holds one in `due`.
void Complete(detail::LoadOperation& op) {
    CatalogState& s = State();
    std::erase_if(s.pending, [&op](const auto& p) { return p.get() == &op; });
    // Kept alive through the callbacks even if a callback drops the last handle.
    std::shared_ptr<detail::LoadOperation> keep = op.shared_from_this();
    // An exception during the load must still end in a final status, or the operation would stay
    // pending for its handles with no queue entry left to finish it.
    if (!Guarded("loading " + op.address, [&op] { Load(op); })) {
        op.exception = "loading '" + op.address + "' failed with an exception";
        op.status = AsyncOperationStatus::Failed;
    }
    if (op.status == AsyncOperationStatus::Failed) {
        // Forgotten, so that a later request tries again.
        auto it = s.loads.find({op.address, op.type});
        // The entry may belong to a newer operation: after SetContentRoot the same address can be
        // requested again while the older load is still pending. Only the operation's own entry is
        // removed.
        if (it != s.loads.end() && it->second.get() == &op) s.loads.erase(it);
    }
    // Last, so that handlers see the final status, and a handler that requests a failed address
    // again gets a fresh operation.
    op.RaiseCompleted();
}

// A load requested in frame 10 is skipped for the rest of frame 10 and completes in frame 11 at
// the earliest.
void ProcessPending() {
    CatalogState& s = State();
    const std::int64_t frame = Runtime::Current().time().frameCount;
    // Collected first because Complete erases from `pending` and its handlers may start new loads,
    // either of which would invalidate a loop over it.
    std::vector<std::shared_ptr<detail::LoadOperation>> due;
    for (const auto& op : s.pending)
        if (op->requestFrame < frame) due.push_back(op);
    for (const auto& op : due)
        if (!op->done()) Complete(*op);
}

// The file is parsed on the first load of the scene and the parsed asset is built again on later
// ones, so edits on disk go unseen while it is cached.
void BuildScene(const std::string& name, const std::filesystem::path& file) {
    CatalogState& s = State();
    auto& cached = s.sceneFiles[file.string()];
    if (!cached) {
        std::vector<std::string> faults;
        cached = ReadSceneFile(file, faults);
        if (!cached) {
            LogFaults(faults);
            Debug::LogError("Scene '" + name + "' loads empty: its file has faults");
            // Drops the empty entry so that the next load reads the file again. `cached` refers
            // into the map and must not be used after this.
            s.sceneFiles.erase(file.string());
            return;
        }
    }
    cached->Build();
}

}  // namespace

namespace detail {

// Requests for the same address and type share one operation; the same address asked for as two
// types gives two.
std::shared_ptr<LoadOperation> StartLoad(std::string_view address, std::type_index type,
                                         std::shared_ptr<LoadOperation> (*make)()) {
    CatalogState& s = State();
    auto key = std::make_pair(std::string(address), type);
    // Also finds completed loads, which is how an asset that is already loaded comes back done at
    // once.
    if (auto it = s.loads.find(key); it != s.loads.end()) return it->second;
    std::shared_ptr<LoadOperation> op = make();
    op->address = std::string(address);
    op->requestFrame = Runtime::Current().time().frameCount;
    s.loads.emplace(std::move(key), op);
    s.pending.push_back(op);
    if (s.hook == 0) s.hook = Runtime::Current().AddHook(Phase::Update, ProcessPending);
    return op;
}

void CompleteNow(LoadOperation& operation) {
    // Without this check a finished load would be read a second time.
    if (!operation.done()) Complete(operation);
}

}  // namespace detail

// Loads still pending are not cancelled: they complete later and are looked up in the new root's
// catalogue. Handles keep the results they already have.
void AssetCatalog::SetContentRoot(std::filesystem::path root) {
    CatalogState& s = State();
    s.rootOverride = std::move(root);
    s.catalogueRead = false;
    s.addresses.clear();
    s.scenes.clear();
    s.loads.clear();
    s.sceneFiles.clear();
}

std::filesystem::path AssetCatalog::ContentRootPath() {
    return Root(State());
}

// May read the catalogue and log its faults. True means the entry was accepted, not that its file
// exists or is valid.
bool AssetCatalog::Contains(std::string_view address) {
    CatalogState& s = State();
    ReadCatalogue(s);
    return s.addresses.contains(std::string(address));
}

void AssetCatalog::RegisterScenes() {
    CatalogState& s = State();
    ReadCatalogue(s);
    for (const auto& [name, file] : s.scenes) RegisterScene(name, file);
}

bool AssetCatalog::RegisterScene(std::string name, std::string_view relativePath) {
    std::string error;
    auto file = ContentRoot::Join(ContentRootPath(), relativePath, error);
    if (!file) {
        Debug::LogError("Scene '" + name + "' not registered: " + error);
        return false;
    }
    // The joined path is captured now, so a later SetContentRoot does not redirect a scene that is
    // already registered. The file is not opened here, so a missing one shows only when the scene
    // loads.
    Runtime::Current().scenes().RegisterScene(name, [name, path = *file] { BuildScene(name, path); });
    return true;
}

}  // namespace engine
