/*
 * Maps a level index to a template and keeps the stored mark that swaps a finished tutorial for
 * its replacement.
 */
#include "minigames/framework/level_variant.h"

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"

namespace game {

int ChooseLevelVariant(int levelIndex, int variantCount, const TutorialRule* tutorial) {
    if (variantCount <= 0) {
        engine::Debug::LogError("ChooseLevelVariant: the game has no level templates");
        return -1;
    }
    // The remainder takes the sign of the index in C++, so it is shifted: with 3 variants, 7 gives
    // 1 and -1 gives 2.
    int variant = ((levelIndex % variantCount) + variantCount) % variantCount;
    // This applies whenever the index wraps to 0, such as index 3 of 3 variants. The replacement's
    // range is checked only once the key holds 1.
    if (variant == 0 && tutorial && engine::PlayerPrefs::GetInt(tutorial->firstTimeKey, 0) == 1) {
        if (tutorial->replacement < 0 || tutorial->replacement >= variantCount) {
            engine::Debug::LogError("ChooseLevelVariant: the tutorial's replacement " +
                                    std::to_string(tutorial->replacement) + " is not one of the " +
                                    std::to_string(variantCount) + " level templates");
            return -1;
        }
        variant = tutorial->replacement;
    }
    return variant;
}

std::string FirstTimeKey(MiniGameTypes type) {
    return MiniGameTypeName(type) + "_FirstTime";
}

void MarkFirstTimeFinished(std::string_view key) {
    // A value other than 0 is left as it is.
    if (engine::PlayerPrefs::GetInt(key, 0) == 0) engine::PlayerPrefs::SetInt(key, 1);
}

}  // namespace game
