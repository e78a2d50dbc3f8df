/*
 * Describes the leaderboard's records and components to the reflection system, pairing a string
 * name with each listed member. It holds no state; the one function does all the work when called.
 */
#include "minigames/patientdialog/leaderboard_types.h"

#include "engine/reflect/reflect.h"
#include "minigames/patientdialog/leaderboard_manager.h"
#include "minigames/patientdialog/therapist_line.h"

namespace game {

// The strings are the names content uses, so renaming a member in C++ should leave its string
// alone unless the content changes too. Small records come before the types that hold them:
// RankSettings precedes LeaderboardManager, which has three of them.
void RegisterLeaderboardTypes() {
    engine::Reflect<RankSettings>("RankSettings")
        .Field("ribbonMedal", &RankSettings::ribbonMedal)
        .Field("medalPatternColor", &RankSettings::medalPatternColor)
        .Field("circleShadowColor", &RankSettings::circleShadowColor)
        .Field("circleBGColor", &RankSettings::circleBGColor);
    engine::Reflect<RankBehaviour>("RankBehaviour")
        .Ref("_ribbonMedal", &RankBehaviour::_ribbonMedal)
        .Ref("_medalPattern", &RankBehaviour::_medalPattern)
        .Ref("_circleShadow", &RankBehaviour::_circleShadow)
        .Ref("_circleBG", &RankBehaviour::_circleBG)
        .Field("_firstRank", &RankBehaviour::_firstRank)
        .Field("_secondRank", &RankBehaviour::_secondRank)
        .Field("_thirdRank", &RankBehaviour::_thirdRank);
    engine::Reflect<RewardBox>("RewardBox")
        .Ref("RewardImage", &RewardBox::RewardImage)
        .Ref("RewardText", &RewardBox::RewardText);
    using Line = Leaderboard_TherapistLine;
    // Ref is used for links to other objects, such as _upArrow, and Field for values and nested
    // records, such as _rewardBox.
    engine::Reflect<Line>("Leaderboard_TherapistLine")
        .Field("_rankBehaviour", &Line::_rankBehaviour)
        .Ref("_rank", &Line::_rank)
        .Ref("_name", &Line::_name)
        .Field("_rewardBox", &Line::_rewardBox)
        .Ref("_upArrow", &Line::_upArrow)
        .Ref("_downArrow", &Line::_downArrow)
        .Ref("_lineRectTransform", &Line::_lineRectTransform)
        .Field("DoesHaveConfettiParticle", &Line::DoesHaveConfettiParticle)
        .Ref("_confettiParticles", &Line::_confettiParticles);
    using M = LeaderboardManager;
    // _firstThree goes through Ref although it is a vector, because its elements are references;
    // _namePool holds plain strings and goes through Field. The private members, such as the
    // cached rank rectangles and _placementInts, are not listed: they are runtime state that
    // starts from its initialisers and is filled by Initialize.
    engine::Reflect<M>("LeaderboardManager")
        .Ref("_firstThree", &M::_firstThree)
        .Ref("_playeTherapistLine", &M::_playeTherapistLine)
        .Field("_namePool", &M::_namePool)
        .Field("_numberOneReward", &M::_numberOneReward)
        .Field("_numberTwoReward", &M::_numberTwoReward)
        .Field("_numberThreeReward", &M::_numberThreeReward)
        .Field("_numberOneRewardText", &M::_numberOneRewardText)
        .Field("_numberTwoRewardText", &M::_numberTwoRewardText)
        .Field("_numberThreeRewardText", &M::_numberThreeRewardText)
        .Field("_defaultRewardSprite", &M::_defaultRewardSprite)
        .Ref("_leaderboardBG", &M::_leaderboardBG)
        .Ref("_leaderboardParent", &M::_leaderboardParent)
        .Ref("_nextButton", &M::_nextButton)
        .Ref("_nextButtonObj", &M::_nextButtonObj)
        .Ref("_nextButtonOutline", &M::_nextButtonOutline)
        .Ref("_verticalLayout", &M::_verticalLayout)
        .Field("_firstRank", &M::_firstRank)
        .Field("_secondRank", &M::_secondRank)
        .Field("_thirdRank", &M::_thirdRank)
        .Field("LeaderboardChangeValue", &M::LeaderboardChangeValue);
}

}  // namespace game
