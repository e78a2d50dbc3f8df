#pragma once
// The authored lists the boot object hands to the level flow and the orchestrators: mini-game and
// micro-game templates (entry i serves the type of value i, each loaded by its address), the sound
// clips (indexed by sound type), and the hideable object and sprite lists of a mini-game.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_types.h"
#include "engine/core/gameobject.h"
#include "engine/core/object.h"

namespace game {

// A template loaded by address. An entry may be authored without an address; loading it then fails.
struct TemplateReference {
    std::string address;
    bool HasValidAddress() const { return !address.empty(); }
};

class MiniGamesPrefabList {
  public:
    MiniGamesPrefabList() = default;
    explicit MiniGamesPrefabList(std::vector<TemplateReference> prefabs)
        : _miniGamePrefabs(std::move(prefabs)) {}

    const std::vector<TemplateReference>& MiniGamePrefabs() const { return _miniGamePrefabs; }
    // The entry at the type's value; none when the value is at or beyond the list's length.
    const TemplateReference* TemplateFor(MiniGameTypes type) const;

    // {"MiniGamePrefabs": [address...]}; an empty address stands for an entry without one.
    static std::optional<MiniGamesPrefabList> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<MiniGamesPrefabList> Load(const std::filesystem::path& path);

  private:
    std::vector<TemplateReference> _miniGamePrefabs;
};

class MicroGamesPrefabList {
  public:
    MicroGamesPrefabList() = default;
    explicit MicroGamesPrefabList(std::vector<TemplateReference> prefabs)
        : _microGamePrefabs(std::move(prefabs)) {}

    const std::vector<TemplateReference>& MicroGamePrefabs() const { return _microGamePrefabs; }
    const TemplateReference* TemplateFor(MicroGameTypes type) const;

    // {"MicroGamePrefabs": [address...]}.
    static std::optional<MicroGamesPrefabList> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<MicroGamesPrefabList> Load(const std::filesystem::path& path);

  private:
    std::vector<TemplateReference> _microGamePrefabs;
};

// Clip addresses, indexed by the value of the sound type they play.
class SoundManagerSoundsList {
  public:
    SoundManagerSoundsList() = default;
    explicit SoundManagerSoundsList(std::vector<std::string> clips) : _audioClips(std::move(clips)) {}

    const std::vector<std::string>& AudioClips() const { return _audioClips; }

    // {"AudioClips": [address...]}.
    static std::optional<SoundManagerSoundsList> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<SoundManagerSoundsList> Load(const std::filesystem::path& path);
    static std::filesystem::path DefaultPath();

  private:
    std::vector<std::string> _audioClips;
};

// Scene objects of a mini-game that are shown or hidden together.
struct HideableGameObjectList {
    std::vector<engine::Ref<engine::GameObject>> Object;
};

// Sprites (by address) of a mini-game's rewarded objects.
struct HideableSpriteList {
    std::vector<std::string> Object;
};

}  // namespace game
