/*
 * Reads the authored address lists from JSON and looks up templates by enum value. Each Load
 * passes its class's FromJson to LoadJsonAsset; FromJson gets its array through Addresses, with
 * References wrapping the strings for the two template lists. Position in the array carries the
 * meaning, so the order of entries is kept from file to lookup. A parse failure comes back as an
 * empty optional with the reason in `error`.
 */
#include "core/data/template_lists.h"

#include "core/data/json_asset.h"
#include "sdk/content_path.h"

namespace game {

namespace {

std::optional<std::vector<std::string>> Addresses(const nlohmann::json& json, const char* key,
                                                  std::string& error) {
    // A document that is not an object is treated like a missing key: both give json.end(), which
    // the check below tests before it looks at the value.
    auto list = json.is_object() ? json.find(key) : json.end();
    const std::string path = std::string("$.") + key;
    if (list == json.end() || !list->is_array()) {
        error = path + ": expected an array";
        return std::nullopt;
    }
    std::vector<std::string> addresses;
    // One entry that is not a string refuses the whole list. Skipping it would move each later
    // entry down by one and so under the wrong type. An empty string passes and keeps its place.
    // The error names the spot, for example "$.AudioClips[2]".
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i].is_string()) {
            error = path + "[" + std::to_string(i) + "]: expected an address (a string)";
            return std::nullopt;
        }
        addresses.push_back((*list)[i].get<std::string>());
    }
    return addresses;
}

std::optional<std::vector<TemplateReference>> References(const nlohmann::json& json, const char* key,
                                                         std::string& error) {
    auto addresses = Addresses(json, key, error);
    if (!addresses) return std::nullopt;
    std::vector<TemplateReference> references;
    for (auto& address : *addresses) references.push_back({std::move(address)});
    return references;
}

// The enum value is the index, compared as a signed 64-bit number so that a negative value is
// caught before the cast to size_t. In a list of five, value 4 gives the last entry and value 5
// gives null. The pointer refers into the list itself and is valid only while that list lives
// unchanged.
template <class E>
const TemplateReference* At(const std::vector<TemplateReference>& list, E type) {
    const auto index = static_cast<std::int64_t>(type);
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

const TemplateReference* MiniGamesPrefabList::TemplateFor(MiniGameTypes type) const {
    return At(_miniGamePrefabs, type);
}

std::optional<MiniGamesPrefabList> MiniGamesPrefabList::FromJson(const nlohmann::json& json,
                                                                 std::string& error) {
    auto references = References(json, "MiniGamePrefabs", error);
    if (!references) return std::nullopt;
    return MiniGamesPrefabList(std::move(*references));
}

std::optional<MiniGamesPrefabList> MiniGamesPrefabList::Load(const std::filesystem::path& path) {
    return LoadJsonAsset<MiniGamesPrefabList>(path, &MiniGamesPrefabList::FromJson);
}

const TemplateReference* MicroGamesPrefabList::TemplateFor(MicroGameTypes type) const {
    return At(_microGamePrefabs, type);
}

std::optional<MicroGamesPrefabList> MicroGamesPrefabList::FromJson(const nlohmann::json& json,
                                                                   std::string& error) {
    auto references = References(json, "MicroGamePrefabs", error);
    if (!references) return std::nullopt;
    return MicroGamesPrefabList(std::move(*references));
}

std::optional<MicroGamesPrefabList> MicroGamesPrefabList::Load(const std::filesystem::path& path) {
    return LoadJsonAsset<MicroGamesPrefabList>(path, &MicroGamesPrefabList::FromJson);
}

std::optional<SoundManagerSoundsList> SoundManagerSoundsList::FromJson(const nlohmann::json& json,
                                                                       std::string& error) {
    // Clips stay plain strings, so this takes the output of Addresses without the wrapping step of
    // the template lists.
    auto clips = Addresses(json, "AudioClips", error);
    if (!clips) return std::nullopt;
    return SoundManagerSoundsList(std::move(*clips));
}

std::optional<SoundManagerSoundsList> SoundManagerSoundsList::Load(const std::filesystem::path& path) {
    return LoadJsonAsset<SoundManagerSoundsList>(path, &SoundManagerSoundsList::FromJson);
}

std::filesystem::path SoundManagerSoundsList::DefaultPath() {
    return sdk::ContentPath("data/SoundManagerSoundsList.json");
}

}  // namespace game
