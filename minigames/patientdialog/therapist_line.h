#pragma once
// One line of the therapist leaderboard: a rank number with its medal, a name and a reward box. It
// counts its rank from one number to another, slides to another place and swaps its name and reward
// with short animations.
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/gameobject.h"
#include "engine/core/object.h"
#include "engine/reflect/asset_address.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

enum class Placement { First = 1, Second = 2, Third = 3 };

// The medal colours of one place.
struct RankSettings {
    engine::Color ribbonMedal;
    engine::Color medalPatternColor;
    engine::Color circleShadowColor;
    engine::Color circleBGColor;
};

// The medal of a line: four images coloured by the settings of the place the line holds.
struct RankBehaviour {
    engine::Ref<engine::Image> _ribbonMedal;
    engine::Ref<engine::Image> _medalPattern;
    engine::Ref<engine::Image> _circleShadow;
    engine::Ref<engine::Image> _circleBG;
    RankSettings _firstRank;
    RankSettings _secondRank;
    RankSettings _thirdRank;

    void Init(const RankSettings& first, const RankSettings& second, const RankSettings& third);
    // Applies the colours of that place; any value other than 1, 2 or 3 changes nothing.
    void Change(Placement placement);
    void ChangeColor(const RankSettings& settings);
};

struct RewardBox {
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<engine::Text> RewardText;
};

class Leaderboard_TherapistLine : public engine::Behaviour {
  public:
    // Authored.
    RankBehaviour _rankBehaviour;
    engine::Ref<engine::Text> _rank;
    engine::Ref<engine::Text> _name;
    RewardBox _rewardBox;
    engine::Ref<engine::Animator> _upArrow;
    engine::Ref<engine::Animator> _downArrow;
    engine::Ref<engine::RectTransform> _lineRectTransform;
    bool DoesHaveConfettiParticle = false;
    engine::Ref<engine::GameObject> _confettiParticles;

    // Name, rank and reward box at once.
    void Initialize(int rank, const std::string& therapistName, const engine::SpriteName& rewardImage,
                    const std::string& rewardText);
    // Shows the number; an even rank plays a selection haptic.
    void SetRank(int rank);
    void SetName(const std::string& therapistName);
    // The text is set only when one is given.
    void SetRewardBox(const std::string& rewardText, const engine::SpriteName& rewardImage);
    // The name shrinks away, takes the new text and grows back.
    void ChangeName(const std::string& name);
    // The reward box shrinks away, takes the new reward and grows back; nothing while it animates.
    void ChangeRewarded(const std::string& rwText, const engine::SpriteName& rwImage);

    // Pulses the line and counts its number from `currRank` to `newRank` over `rankUpdateTime`;
    // false, with nothing done and no completion, when the ranks are equal.
    bool UpdateRank(int currRank, int newRank, float rankUpdateTime, std::function<void()> onComplete);
    // Slides the line to the target's height; on the way (see the source) it may take `targetName`,
    // and on arrival it takes the reward of its new place.
    void UpdatePosition(engine::RectTransform* targetPosition, float time, const std::string& targetName,
                        const std::string& rwText, const engine::SpriteName& rwSprite,
                        std::function<void()> onComplete);

    static bool CheckIfInTheFirstThree(int rank) { return rank < 4; }

    const RankBehaviour& Rank() const { return _rankBehaviour; }
    engine::RectTransform* LineRectTransform() const { return _lineRectTransform.get(); }
    // The reward picture the line shows (pictures are named; a front end draws them).
    const engine::SpriteName& RewardSprite() const { return _rewardSprite; }

  private:
    engine::SpriteName _rewardSprite;
};

}  // namespace game
