#pragma once
// The therapist leaderboard shown at the end of a patient: three named top therapists with medals
// and rewards, which may swap places first, and the player's line counting from the stored rank to
// the new one; it closes on its Next button or by itself after a countdown. Lives in each patient's
// template; only the top-three names it draws first are stored (the player's rank is stored by the
// dialogue).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reflect/asset_address.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "minigames/patientdialog/therapist_line.h"

namespace game {

class LeaderboardManager : public engine::Behaviour {
  public:
    // The catalogue address of the board's template, which each patient places under its canvas.
    static constexpr const char* kTemplateAddress = "MiniGames/PatientDialog/Leaderboard";
    // Seconds the Next button waits before the board closes by itself.
    static constexpr float kAutoCloseTime = 3;

    // Raised once the board has closed: true when Next was pressed, false when it closed by itself.
    engine::Event<bool> OnNextClicked;

    // Authored.
    std::vector<engine::Ref<Leaderboard_TherapistLine>> _firstThree;  // places 1, 2, 3
    engine::Ref<Leaderboard_TherapistLine> _playeTherapistLine;
    std::vector<std::string> _namePool;
    engine::SpriteName _numberOneReward;
    engine::SpriteName _numberTwoReward;
    engine::SpriteName _numberThreeReward;
    std::string _numberOneRewardText;
    std::string _numberTwoRewardText;
    std::string _numberThreeRewardText;
    engine::SpriteName _defaultRewardSprite;
    engine::Ref<engine::GameObject> _leaderboardBG;
    engine::Ref<engine::RectTransform> _leaderboardParent;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::GameObject> _nextButtonObj;
    engine::Ref<engine::Image> _nextButtonOutline;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayout;
    RankSettings _firstRank;
    RankSettings _secondRank;
    RankSettings _thirdRank;
    int LeaderboardChangeValue = 1;

    // An instance of the board's template under `parent` (a patient's canvas), or null (logged).
    static LeaderboardManager* InstantiateTemplate(engine::Transform* parent);

    // Sets the board up below the screen; `isTopThreeChanging`: the top three swap places when it opens.
    void Initialize(bool isTopThreeChanging);
    void OpenLeaderBoard(std::function<void()> onOpen);
    void CloseLeaderBoard(std::function<void()> onClose);
    // Counts the player's rank from the stored one to `newRank`, then shows Next. The count and
    // `onComplete` are skipped when the rank does not change, but Next still shows, so the board
    // always closes.
    void SetNewRankForPlayer(int newRank, float time, std::function<void()> onComplete);

    void SaveFromLoad(bool isTopThreeChanging);
    void CachePositions();
    void SetFirstThreeRanks(std::function<void()> onDone);
    void UpdateOneLine(Leaderboard_TherapistLine& line, int rank);
    void OpenNextButton();
    void NextClick();
    void CloseNextButton(bool isFromButtonClick);

    // The rectangle, reward text and reward picture of place 1, 2 or 3; the text and picture lookups
    // throw std::logic_error for any other rank.
    engine::RectTransform* TargetPosition(int rank) const;
    const std::string& TargetRewardedText(int rank) const;
    const engine::SpriteName& TargetRewardedSprite(int rank) const;

    bool IsTopThreeChanging() const { return _isTopThreeChanging; }

  private:
    Leaderboard_TherapistLine* TopLine(int place) const;
    void SetNextButtonInteractable(bool interactable);

    bool _isTopThreeChanging = false;
    std::vector<int> _placementInts{1, 2, 3};
    engine::Ref<engine::RectTransform> _firstRankPosition;
    engine::Ref<engine::RectTransform> _secondRankPosition;
    engine::Ref<engine::RectTransform> _thirdRankPosition;
    engine::SubscriptionToken _nextClickSubscription;
};

}  // namespace game
