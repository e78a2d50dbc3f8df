/*
 * Turns mini-game and micro-game type values into names and back, and decides which mini-games can
 * stand as levels. One name table per enum serves both directions, so a declared name parses back
 * to the value it came from. Mini-game lookups fall back to the engine's enum registry when the
 * table has no answer; micro-game lookups use their table alone.
 */
#include "core/data/game_types.h"

#include <array>

#include "engine/reflect/enum_names.h"

namespace game {

namespace {
// Position is the value: TinderDraw must stay at index 8. A name left out would still compile,
// leaving an empty last entry.
constexpr std::array<std::string_view, kMiniGameTypeCount> kMiniGameNames{
    "Tinder",  "MergePuzzle", "PatientDialog", "InEye",   "HeartPuzzle",   "TapOnBrain",   "Hypnosis",
    "EarHear", "TinderDraw",  "BrainRope",     "Stomach", "EraseTheFears", "LookCrazyOne", "DressCode",
};
constexpr std::array<std::string_view, kMicroGameTypeCount> kMicroGameNames{
    "RewardedObjectPopupCharacterRW",
    "MysteryBox",
    "Spinner",
    "RewardedObjectPopupItemWithMoney",
    "RewardedObjectPopupCharacterWithMoney",
    "RewardedObjectPopupItemRW",
    "Toolset",
    "Chestroom",
    "ChestroomKeySystem",
    "ProgressionSystem",
    "CustomizableCharacterPopupRW",
    "CustomizableCharacterPopupWithMoney",
};

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, std::int32_t value) {
    // Tested before the cast, since a negative value would become a huge index. Micro-game value
    // 12 is past the end and gives "12".
    if (value < 0 || value >= static_cast<std::int32_t>(N)) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}

template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}
}  // namespace

std::span<const std::string_view> DeclaredMiniGameTypeNames() {
    return kMiniGameNames;
}

bool IsPlayedAsLevel(MiniGameTypes type) {
    switch (type) {
        case MiniGameTypes::PatientDialog:
        case MiniGameTypes::Tinder:
        case MiniGameTypes::TinderDraw:
        case MiniGameTypes::LookCrazyOne:
            return true;
        default:
            return false;
    }
}

std::string MiniGameTypeName(MiniGameTypes type) {
    const auto value = static_cast<std::int32_t>(type);
    // Values from 14 up skip NameOf, which would return the bare number even for a type registered
    // by a module.
    if (value >= 0 && value < kMiniGameTypeCount) return NameOf(kMiniGameNames, value);
    return engine::EnumName(type);  // a value a game module added, or its number
}
std::string MicroGameTypeName(MicroGameTypes type) {
    return NameOf(kMicroGameNames, static_cast<std::int32_t>(type));
}
std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name) {
    if (auto declared = Parse<MiniGameTypes>(kMiniGameNames, name)) return declared;
    return engine::EnumParse<MiniGameTypes>(name);
}
std::optional<MicroGameTypes> ParseMicroGameType(std::string_view name) {
    return Parse<MicroGameTypes>(kMicroGameNames, name);
}

}  // namespace game
