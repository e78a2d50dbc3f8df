/*
 * Turns one JSON content file into a Template, a SceneAsset or a record of a registered type. Each
 * reader appends what it finds wrong to the caller's `faults` and returns null, so a caller gets
 * either a complete asset or none. Nothing is logged while reading; the caller passes the list to
 * LogFaults when it wants the faults reported.
 */
#include "engine/assets/asset_files.h"

#include <nlohmann/json.hpp>

#include "engine/assets/content_root.h"
#include "engine/assets/scene_asset.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/reflect/json_reader.h"

namespace engine {

namespace {

// A file that cannot be read or parsed gives a single fault; beyond that point Asset::Parse
// decides the result and receives the file name for its messages.
template <class Asset>
std::shared_ptr<Asset> ReadObjectsFile(const std::filesystem::path& file, std::vector<std::string>& faults) {
    std::string error;
    auto json = ReadJsonFile(file, error);
    if (!json) {
        faults.push_back(error);
        return nullptr;
    }
    return Asset::Parse(*json, file.string(), faults);
}

}  // namespace

std::shared_ptr<Template> ReadTemplateFile(const std::filesystem::path& file,
                                           std::vector<std::string>& faults) {
    return ReadObjectsFile<Template>(file, faults);
}

std::shared_ptr<SceneAsset> ReadSceneFile(const std::filesystem::path& file,
                                          std::vector<std::string>& faults) {
    return ReadObjectsFile<SceneAsset>(file, faults);
}

// `type` must have a makeRecord, which is called here without a check; Load in the catalogue tests
// it first.
std::shared_ptr<void> ReadDataAssetFile(const std::filesystem::path& file, const TypeInfo& type,
                                        std::vector<std::string>& faults) {
    std::string error;
    auto json = ReadJsonFile(file, error);
    if (!json) {
        faults.push_back(error);
        return nullptr;
    }
    JsonReader reader(file.string());
    RecordValue fields;
    if (!json->is_object()) {
        reader.Fault("", "expected object with \"type\" and \"fields\"");
    } else {
        for (auto it = json->begin(); it != json->end(); ++it) {
            const std::string path = JsonReader::Child("", it.key());
            if (it.key() == "type") {
                if (!it->is_string()) {
                    reader.Fault(path, "expected string");
                } else if (it->get<std::string>() != type.name) {
                    reader.Fault(path, "expected a " + type.name + " asset, the file holds '" +
                                           it->get<std::string>() + "'");
                }
            } else if (it.key() == "fields") {
                // Read as `type` even when the file names another type, so a wrong "type" and the
                // faults inside "fields" are reported together.
                reader.ReadRecord(*it, type, path, fields);
            } else {
                reader.Fault(path, "unknown key of a data asset");
            }
        }
        if (!json->contains("type")) reader.Fault("", "missing required key 'type'");
    }
    if (!reader.ok()) {
        faults.insert(faults.end(), reader.faults().begin(), reader.faults().end());
        return nullptr;
    }
    // The record is made only after the whole file has passed. Fields the reader did not collect
    // keep what makeRecord gave them.
    std::shared_ptr<void> asset = type.makeRecord();
    const WriteContext none{};
    for (const FieldValue& f : fields.fields) f.field->write(asset.get(), f.value, none);
    return asset;
}

// Two faults "a" and "b" give "a\nb" with no trailing new line; an empty list logs nothing and
// gives "".
std::string LogFaults(const std::vector<std::string>& faults) {
    std::string joined;
    for (const std::string& fault : faults) {
        Debug::LogError(fault);
        joined += (joined.empty() ? "" : "\n") + fault;
    }
    return joined;
}

}  // namespace engine
