/*
 * Shows one leaderboard line and animates its changes of rank, place, name and reward. Initialize
 * fills the line at once, while the other changes are chains of tweens in which each step starts
 * from the completion of the one before. UpdateRank pulses the line and counts the number, and
 * RankBehaviour recolours the medal for the top places. UpdatePosition moves the line and may
 * start ChangeName on the way, then calls ChangeRewarded on arrival. Text and image references are
 * checked before use, so a line may lack some of them.
 */
#include "minigames/patientdialog/therapist_line.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/haptics/vibration_manager.h"
#include "core/utils/extensions.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

// Used as a factor on the way up and as a divisor on the way down, so both ends of the pulse must
// share it.
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.2f;
// The time of one half of a swap; shrinking and growing back take 0.3 together.
constexpr float kSwapTime = 0.15f;
// Percentage chance that a line moving to another place takes a new name.
constexpr float kNameChangeChance = 20;

// Passes null on, so callers can test one object pointer instead of the component and its object.
engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

}  // namespace

// Has to come before Change, which reads its colours from these three settings.
void RankBehaviour::Init(const RankSettings& first, const RankSettings& second, const RankSettings& third) {
    _firstRank = first;
    _secondRank = second;
    _thirdRank = third;
}

// A value outside the three placements matches no case and leaves the colours as they are.
void RankBehaviour::Change(Placement placement) {
    switch (placement) {
        case Placement::First:
            ChangeColor(_firstRank);
            break;
        case Placement::Second:
            ChangeColor(_secondRank);
            break;
        case Placement::Third:
            ChangeColor(_thirdRank);
            break;
    }
}

void RankBehaviour::ChangeColor(const RankSettings& settings) {
    if (engine::Image* image = _ribbonMedal.get()) image->color = settings.ribbonMedal;
    if (engine::Image* image = _medalPattern.get()) image->color = settings.medalPatternColor;
    if (engine::Image* image = _circleShadow.get()) image->color = settings.circleShadowColor;
    if (engine::Image* image = _circleBG.get()) image->color = settings.circleBGColor;
}

void Leaderboard_TherapistLine::Initialize(int rank, const std::string& therapistName,
                                           const engine::SpriteName& rewardImage,
                                           const std::string& rewardText) {
    SetName(therapistName);
    SetRank(rank);
    SetRewardBox(rewardText, rewardImage);
}

// Only even ranks vibrate: of 8, 7 and 6, the 8 and the 6 do. This applies to Initialize too, and
// to each update of the count in UpdateRank.
void Leaderboard_TherapistLine::SetRank(int rank) {
    if (rank % 2 == 0) VibrationManager::Vibrate(engine::HapticType::Selection);
    if (engine::Text* text = _rank.get()) text->SetText(std::to_string(rank));
}

void Leaderboard_TherapistLine::SetName(const std::string& therapistName) {
    if (engine::Text* text = _name.get()) text->SetText(therapistName);
}

void Leaderboard_TherapistLine::SetRewardBox(const std::string& rewardText,
                                             const engine::SpriteName& rewardImage) {
    // An empty reward text leaves the shown text in place, while the sprite name is replaced
    // either way.
    if (engine::Text* text = _rewardBox.RewardText.get(); text && !rewardText.empty())
        text->SetText(rewardText);
    _rewardSprite = rewardImage;
}

// Changes the text while it is scaled to nothing, so the swap itself is not seen. The name ends at
// scale 1 whatever its scale was before. Without a name text nothing happens.
void Leaderboard_TherapistLine::ChangeName(const std::string& name) {
    engine::GameObject* nameObject = ObjectOf(_name.get());
    if (!nameObject) return;
    engine::Tween::Scale(nameObject, glm::vec3(0), kSwapTime)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete([this, nameObject, name] {
            SetName(name);
            engine::Tween::Scale(nameObject, glm::vec3(1), kSwapTime).SetEase(engine::Ease::OutBack);
        });
}

void Leaderboard_TherapistLine::ChangeRewarded(const std::string& rwText, const engine::SpriteName& rwImage) {
    engine::GameObject* imageObject = ObjectOf(_rewardBox.RewardImage.get());
    // A call that arrives while the image is still swapping is dropped whole, not queued, so its
    // text and sprite are not taken over.
    if (imageObject && engine::Tween::IsTweening(imageObject)) return;
    // Tweens bound to a child of this line end with it, so their callbacks never outlive the line.
    if (imageObject) {
        engine::Tween::Scale(imageObject, glm::vec3(0), kSwapTime)
            .SetEase(engine::Ease::InBack)
            .SetOnComplete([this, imageObject, rwText, rwImage] {
                SetRewardBox(rwText, rwImage);
                engine::Tween::Scale(imageObject, glm::vec3(1), kSwapTime).SetEase(engine::Ease::InOutBack);
            });
    } else {
        // Without an image there is no hidden midpoint to wait for, so the reward changes at once.
        SetRewardBox(rwText, rwImage);
    }
    // Runs beside the image's tween with the same time and easing, so the text is close to scale 0
    // when the image's completion sets the new one.
    if (engine::GameObject* textObject = ObjectOf(_rewardBox.RewardText.get())) {
        engine::Tween::Scale(textObject, glm::vec3(0), kSwapTime)
            .SetEase(engine::Ease::InBack)
            .SetOnComplete([textObject] {
                engine::Tween::Scale(textObject, glm::vec3(1), kSwapTime).SetEase(engine::Ease::OutBack);
            });
    }
}

// Runs in three steps: the line grows, the number counts over `rankUpdateTime`, and the line
// shrinks back. False means that the rank is unchanged, and then `onComplete` is not called, so
// the caller has to go on by itself.
bool Leaderboard_TherapistLine::UpdateRank(int currRank, int newRank, float rankUpdateTime,
                                           std::function<void()> onComplete) {
    if (currRank == newRank) return false;
    // The pulse is relative to the line's own scale: a line at 1 goes to 1.2, and dividing by the
    // same factor later brings it back to 1.
    const glm::vec3 scale = transform()->localScale();
    engine::Tween::Scale(gameObject(), scale * kPulseScale, kPulseTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this, currRank, newRank, rankUpdateTime, onComplete = std::move(onComplete)] {
            // A smaller number is a better place, so going from 8 to 3 shows the up arrow. The
            // chosen reference is kept so that the same arrow is switched off after the count.
            engine::Ref<engine::Animator> arrow = newRank < currRank ? _upArrow : _downArrow;
            if (engine::Animator* animator = arrow.get()) animator->SetBool("IsActive", true);
            // The check precedes the cast because the rank number itself is used as the Placement
            // value. The medal takes its new colour before the count begins.
            if (CheckIfInTheFirstThree(newRank)) _rankBehaviour.Change(static_cast<Placement>(newRank));
            // The count runs over fractions and is rounded to the nearest rank, so 5.4 shows 5. A
            // fast count may skip ranks in between.
            engine::Tween::Value(gameObject(), static_cast<float>(currRank), static_cast<float>(newRank),
                                 rankUpdateTime)
                .SetOnUpdate([this](float value) { SetRank(static_cast<int>(std::lround(value))); })
                .SetOnComplete([this, arrow, onComplete] {
                    if (engine::Animator* animator = arrow.get()) animator->SetBool("IsActive", false);
                    engine::Tween::Scale(gameObject(), transform()->localScale() / kPulseScale, kPulseTime)
                        .SetEase(engine::Ease::InBack)
                        .SetOnComplete([this] {
                            // Waits for the line to be back at its own size; the confetti flag
                            // also selects the stronger vibration.
                            if (DoesHaveConfettiParticle) {
                                if (engine::GameObject* confetti = _confettiParticles.get())
                                    confetti->SetActive(true);
                                VibrationManager::Vibrate(engine::HapticType::HeavyImpact);
                            } else {
                                VibrationManager::Vibrate(engine::HapticType::MediumImpact);
                            }
                        });
                    // Called as the shrink starts, so the caller goes on before the pulse and the
                    // confetti are finished.
                    if (onComplete) onComplete();
                });
        });
    return true;
}

// Moves only the height of the line. When either rectangle is missing it logs an error and returns
// without calling `onComplete`.
void Leaderboard_TherapistLine::UpdatePosition(engine::RectTransform* targetPosition, float time,
                                               const std::string& targetName, const std::string& rwText,
                                               const engine::SpriteName& rwSprite,
                                               std::function<void()> onComplete) {
    engine::RectTransform* line = _lineRectTransform.get();
    if (!line || !targetPosition) {
        engine::Debug::LogError("Leaderboard line \"" + gameObject()->name() +
                                "\": no line or target rectangle to move");
        return;
    }
    // The place rectangles are the top lines themselves, which move too: the target height is the
    // one the place had when the swap began.
    const float targetY = targetPosition->anchoredPosition().y;
    // The update callback runs many times, and this shared flag lets it remember that the name has
    // already been decided.
    auto nameDecided = std::make_shared<bool>(false);
    engine::Tween::AnchoredY(line->gameObject(), targetY, time)
        .SetEase(engine::Ease::OutBack)
        .SetOnUpdate([this, line, targetY, nameDecided, targetName](float) {
            // Waits until the line reaches the target height. OutBack overshoots, so a rising line
            // gets there before the tween ends, while a line that starts above the target passes
            // on its first update.
            if (*nameDecided || line->anchoredPosition().y < targetY) return;
            *nameDecided = true;
            // Drawn once per move, so about one move in five changes the name.
            if (Extensions::ReturnProbabilityResult(kNameChangeChance)) ChangeName(targetName);
        })
        .SetOnComplete([this, rwText, rwSprite, onComplete = std::move(onComplete)] {
            // The reward swap only begins here; `onComplete` follows at once and does not wait for
            // it.
            ChangeRewarded(rwText, rwSprite);
            if (onComplete) onComplete();
        });
}

}  // namespace game
