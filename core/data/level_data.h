#pragma once
// A level record ties a level id to the mini-game it runs and to that game's own level index (which
// authored variant it plays). `LevelDataList` is the complete authored list of records.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_types.h"
#include "core/data/level_ids.h"

namespace game {

class LevelData {
  public:
    LevelData(MiniGameTypes miniGameType, int miniGameLevelIndex);
    LevelData(std::string levelName, int miniGameLevelIndex, LevelIDs levelID, MiniGameTypes miniGameType);

    LevelIDs LevelID() const { return _levelID; }
    MiniGameTypes MiniGameType() const { return _miniGameType; }
    int MiniGameLevel() const { return _miniGameLevelIndex; }

  private:
    std::string _levelName;  // an authored label; nothing reads it at run time
    int _miniGameLevelIndex = 0;
    LevelIDs _levelID = LevelIDs::Aa;
    MiniGameTypes _miniGameType = MiniGameTypes::Tinder;
};

class LevelDataList {
  public:
    LevelDataList() = default;
    explicit LevelDataList(std::vector<LevelData> levels) : _levels(std::move(levels)) {}

    const std::vector<LevelData>& Levels() const { return _levels; }
    // Several records may carry the same id; the first in list order stands for it.
    const LevelData* FirstWithID(LevelIDs id) const;

    // {"Levels": [{"_levelName", "_miniGameLevelIndex", "_levelID", "_miniGameType"}...]}, ids and
    // types by name.
    static std::optional<LevelDataList> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<LevelDataList> Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();

  private:
    std::vector<LevelData> _levels;
};

}  // namespace game
