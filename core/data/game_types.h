#pragma once
// The mini-game and micro-game types. A type's value indexes its template list; its name is used as
// text (stored keys, rewarded-video origins, analytics values). The mini-game types below are the
// values stored data and content already hold; a new inner game brings its own from its module's
// installer (engine::AddEnumValue("Name", static_cast<MiniGameTypes>(n))) with a value no other
// takes, and content then names it like these.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

enum class MiniGameTypes : std::int32_t {
    Tinder = 0,
    MergePuzzle = 1,
    PatientDialog = 2,
    InEye = 3,
    HeartPuzzle = 4,
    TapOnBrain = 5,
    Hypnosis = 6,
    EarHear = 7,
    TinderDraw = 8,
    BrainRope = 9,
    Stomach = 10,
    EraseTheFears = 11,
    LookCrazyOne = 12,
    DressCode = 13,
};
inline constexpr int kMiniGameTypeCount = 14;

// In the level order's slots a micro-game is written as its value + 1, so 0 means none.
enum class MicroGameTypes : std::int32_t {
    RewardedObjectPopupCharacterRW = 0,
    MysteryBox = 1,
    Spinner = 2,
    RewardedObjectPopupItemWithMoney = 3,
    RewardedObjectPopupCharacterWithMoney = 4,
    RewardedObjectPopupItemRW = 5,
    Toolset = 6,
    Chestroom = 7,
    ChestroomKeySystem = 8,
    ProgressionSystem = 9,
    CustomizableCharacterPopupRW = 10,
    CustomizableCharacterPopupWithMoney = 11,
};
inline constexpr int kMicroGameTypeCount = 12;

// Whether a level of this type can stand in the level order: the patient dialogue and the stand-alone
// games. Every other type, one added by a game module included, is an inner game, which only a
// dialogue option starts and which hands back to the dialogue.
bool IsPlayedAsLevel(MiniGameTypes type);

// The declared mini-game types' names in value order, as the enum is registered for content.
std::span<const std::string_view> DeclaredMiniGameTypeNames();
// Names; a value outside the enumeration reads as its number. A mini-game type may also be one that a
// game module added from its installer (engine::AddEnumValue), under the name it added.
std::string MiniGameTypeName(MiniGameTypes type);
std::string MicroGameTypeName(MicroGameTypes type);
// Exact, case-sensitive names, of a mini-game type also those added by game modules.
std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name);
std::optional<MicroGameTypes> ParseMicroGameType(std::string_view name);

}  // namespace game
