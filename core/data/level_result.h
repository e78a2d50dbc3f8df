#pragma once
// The result a completed level session carries. A finished mini-game gives five values in this order:
// success, keep-the-level-index (always false), attribute gains, end-of-game score and the score's
// feedback kinds; an inner mini-game handing back to the dialogue gives only the first two, both true.
#include <cstddef>
#include <optional>

#include "core/data/attribute_levels.h"
#include "core/data/feedback_type.h"

namespace game {

struct FinishedMiniGameValues {
    AttributeLevels Gains;
    int EndGameScore = 0;
    FeedbackTypes GainScoreFeedbackTypes;
};

struct LevelResult {
    bool IsSuccessful = false;
    // The next stored level index is the session's index plus 0 when set, else plus 1.
    bool KeepLevelIndex = false;
    // Absent after an inner mini-game.
    std::optional<FinishedMiniGameValues> MiniGame;

    static LevelResult FinishedMiniGame(bool isSuccessful, AttributeLevels gains, int endGameScore,
                                        FeedbackTypes feedbackTypes) {
        return {isSuccessful, false, FinishedMiniGameValues{gains, endGameScore, std::move(feedbackTypes)}};
    }
    static LevelResult InnerMiniGameReturned() { return {true, true, std::nullopt}; }

    std::size_t Count() const { return MiniGame ? 5 : 2; }
};

}  // namespace game
