#pragma once
// The kinds of feedback the game panel plays for a score change; a score event carries a list of them.
#include <vector>

namespace game {

enum class FeedbackType {
    None = 0,
    TextFeedback = 1,
    ImageParticleFeedback = 2,
    EmojiFeedback = 3,
    ParticleFeedback = 4
};

using FeedbackTypes = std::vector<FeedbackType>;

}  // namespace game
