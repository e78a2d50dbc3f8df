#pragma once
// Reading one content file into a checked asset, shared by the catalogue, Resources and scenes.
// On failure the result is null and `faults` holds one "<file>: <JSON path>: <what>" line per fault.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"

namespace engine {

class Template;
class SceneAsset;

std::shared_ptr<Template> ReadTemplateFile(const std::filesystem::path& file,
                                           std::vector<std::string>& faults);
std::shared_ptr<SceneAsset> ReadSceneFile(const std::filesystem::path& file,
                                          std::vector<std::string>& faults);
// A data asset {"type": "<record type>", "fields": {...}} of exactly the record type `type`.
std::shared_ptr<void> ReadDataAssetFile(const std::filesystem::path& file, const TypeInfo& type,
                                        std::vector<std::string>& faults);

// Logs each fault as an error; returns them joined by new lines.
std::string LogFaults(const std::vector<std::string>& faults);

}  // namespace engine
