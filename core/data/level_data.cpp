/*
 * Builds the list of level records from JSON and finds a record by its id. Load sends the file
 * through LoadJsonAsset to FromJson, which converts the array elements in order with
 * RecordFromJson. The first bad record ends the whole load, so a partial list never comes out, and
 * the error names the JSON path of the fault.
 */
#include "core/data/level_data.h"

#include "core/data/json_asset.h"
#include "sdk/content_path.h"

namespace game {

LevelData::LevelData(MiniGameTypes miniGameType, int miniGameLevelIndex)
    : _miniGameLevelIndex(miniGameLevelIndex), _miniGameType(miniGameType) {}

LevelData::LevelData(std::string levelName, int miniGameLevelIndex, LevelIDs levelID,
                     MiniGameTypes miniGameType)
    : _levelName(std::move(levelName)),
      _miniGameLevelIndex(miniGameLevelIndex),
      _levelID(levelID),
      _miniGameType(miniGameType) {}

// With duplicate ids the earliest record wins. The pointer refers into the list's own storage, so
// it must not outlive the list.
const LevelData* LevelDataList::FirstWithID(LevelIDs id) const {
    for (const LevelData& level : _levels)
        if (level.LevelID() == id) return &level;
    return nullptr;
}

namespace {
std::optional<LevelData> RecordFromJson(const nlohmann::json& record, const std::string& at,
                                        std::string& error) {
    if (!record.is_object()) {
        error = at + ": expected an object";
        return std::nullopt;
    }
    // Sets the error itself, so a caller only has to return nullopt when the result is empty.
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = record.find(key);
        if (it == record.end() || !it->is_string()) {
            error = at + "." + key + ": expected a string";
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    auto it = record.find("_miniGameLevelIndex");
    // A number written as 3.0 is refused too, because it parses as floating point; a negative
    // whole number passes.
    if (it == record.end() || !it->is_number_integer()) {
        error = at + "._miniGameLevelIndex: expected a whole number";
        return std::nullopt;
    }
    const int miniGameLevelIndex = it->get<int>();
    std::string levelName;
    // The name may be absent and then stays empty, but one that is present and not a string, null
    // included, fails the record.
    if (record.contains("_levelName")) {
        auto name = text("_levelName");
        if (!name) return std::nullopt;
        levelName = *name;
    }
    auto idName = text("_levelID");
    if (!idName) return std::nullopt;
    auto id = ParseLevelID(*idName);
    if (!id) {
        error = at + "._levelID: \"" + *idName + "\" is not a level id";
        return std::nullopt;
    }
    auto typeName = text("_miniGameType");
    if (!typeName) return std::nullopt;
    auto type = ParseMiniGameType(*typeName);
    if (!type) {
        error = at + "._miniGameType: \"" + *typeName + "\" is not a mini-game type";
        return std::nullopt;
    }
    return LevelData(std::move(levelName), miniGameLevelIndex, *id, *type);
}
}  // namespace

std::optional<LevelDataList> LevelDataList::FromJson(const nlohmann::json& json, std::string& error) {
    // A root that is not an object takes the same end iterator as a missing key, so one test
    // covers both. An empty array is accepted and gives an empty list.
    auto levels = json.is_object() ? json.find("Levels") : json.end();
    if (levels == json.end() || !levels->is_array()) {
        error = "$.Levels: expected an array";
        return std::nullopt;
    }
    std::vector<LevelData> records;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        // The index counts from 0: a third record without an id reports "$.Levels[2]._levelID:
        // expected a string".
        auto record = RecordFromJson((*levels)[i], "$.Levels[" + std::to_string(i) + "]", error);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return LevelDataList(std::move(records));
}

std::optional<LevelDataList> LevelDataList::Load(const std::filesystem::path& path) {
    return LoadJsonAsset<LevelDataList>(path, &LevelDataList::FromJson);
}

std::filesystem::path LevelDataList::DefaultPath() {
    return sdk::ContentPath("data/LevelDataList.json");
}

}  // namespace game
