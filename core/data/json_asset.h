#pragma once
// Reading a data asset from a JSON file under content/. Each asset validates its own shape; errors
// name the file and the JSON path, so bad content is reported where it was written.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

// The parsed file, or nullopt with `error` set ("cannot be opened" / "malformed JSON: ..." / "<path>:
// the number ... is beyond the range of a number").
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, std::string& error);

// Reads the file and builds the asset with `fromJson(json, error)`; on any failure logs
// "<file>: <error>" and returns nullopt.
template <class T, class FromJson>
std::optional<T> LoadJsonAsset(const std::filesystem::path& path, FromJson fromJson);

void LogAssetError(const std::filesystem::path& path, const std::string& error);

template <class T, class FromJson>
std::optional<T> LoadJsonAsset(const std::filesystem::path& path, FromJson fromJson) {
    std::string error;
    std::optional<T> asset;
    if (auto json = ReadJsonFile(path, error)) asset = fromJson(*json, error);
    if (!asset) LogAssetError(path, error);
    return asset;
}

}  // namespace game
