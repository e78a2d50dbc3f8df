#pragma once
// Which level template a mini-game plays for a level index, and the stored mark that its tutorial
// has been played.
#include <string>
#include <string_view>

#include "core/data/game_types.h"

namespace game {

// A game whose variant 0 is a tutorial: once the key holds 1, variant 0 plays `replacement` instead.
struct TutorialRule {
    std::string firstTimeKey;
    int replacement = 1;
};

// The variant v = levelIndex mod variantCount (never negative); with a tutorial rule, a v of 0 becomes
// the replacement once the rule's key holds 1. -1 (logged) when there are no variants or the
// replacement is not one of them.
int ChooseLevelVariant(int levelIndex, int variantCount, const TutorialRule* tutorial = nullptr);

// "<type name>_FirstTime": the stored first-time key of a game type.
std::string FirstTimeKey(MiniGameTypes type);

// The game has been finished: a key that holds 0 (or is absent) now holds 1; it is never reset.
void MarkFirstTimeFinished(std::string_view key);

}  // namespace game
