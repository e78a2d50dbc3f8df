/*
 * Runs the board as a chain of tweens in which each completion starts the next step. Initialize
 * must come first: it fills the lines from the stored data, lowers the board and caches the
 * rectangles that swaps aim at. OpenLeaderBoard then slides the board in and, if asked, swaps the
 * top three before its callback. SetNewRankForPlayer counts the player's line and leads to the
 * Next button, whose press or countdown ends in CloseNextButton, the slide out and OnNextClicked.
 * Missing scene references are mostly skipped by null checks, and Initialize logs the essential
 * ones.
 */
#include "minigames/patientdialog/leaderboard_manager.h"

#include <stdexcept>
#include <utility>

#include "core/data/game_data_manager.h"
#include "core/haptics/vibration_manager.h"
#include "core/utils/extensions.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr const char* kPlayerName = "YOU";
// The board waits this far below its open height.
constexpr float kHiddenOffset = 1800;
constexpr float kOpenY = -32;
constexpr float kClosedY = -1800;
constexpr float kSlideTime = 0.5f;
constexpr float kSwapTime = 0.7f;
constexpr float kSwapWait = 1;
constexpr float kNextGrowTime = 0.2f;
constexpr float kNextShrinkTime = 0.3f;

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// Being noreturn, it lets the lookups that return references end their default case without a
// value to refer to.
[[noreturn]] void NoSuchPlace(int rank) {
    throw std::logic_error("Leaderboard: there is no top place " + std::to_string(rank));
}

}  // namespace

// Waits for the load, so the caller has the board when the call returns. A failed load or
// instantiation carries null down to the single check that logs it.
LeaderboardManager* LeaderboardManager::InstantiateTemplate(engine::Transform* parent) {
    auto board = engine::Addressables::LoadAssetAsync<engine::Template>(kTemplateAddress).WaitForCompletion();
    engine::GameObject* root = board ? board->Instantiate(parent) : nullptr;
    auto* manager = root ? root->GetComponentInChildren<LeaderboardManager>(true) : nullptr;
    if (!manager)
        engine::Debug::LogError(std::string("Leaderboard: the template ") + kTemplateAddress +
                                " gave no board");
    return manager;
}

void LeaderboardManager::Initialize(bool isTopThreeChanging) {
    _isTopThreeChanging = isTopThreeChanging;
    if (engine::Button* next = _nextButton.get()) {
        // Drops an earlier subscription first, so a repeated Initialize does not make one press
        // run NextClick twice.
        next->onClick.Unsubscribe(_nextClickSubscription);
        _nextClickSubscription = next->onClick.Subscribe([this] { NextClick(); }, this);
    }
    SetNextButtonInteractable(false);
    if (engine::GameObject* next = _nextButtonObj.get()) next->transform()->SetLocalScale(glm::vec3(0));
    SaveFromLoad(isTopThreeChanging);
    if (engine::GameObject* background = _leaderboardBG.get()) background->SetActive(false);
    // The offset is taken from the current position, while opening and closing go to fixed
    // heights: a board placed at -32 waits at -1832 and opens back to -32. A second Initialize
    // without an opening in between would lower it by another 1800.
    if (engine::RectTransform* board = _leaderboardParent.get())
        board->SetAnchoredPosition(board->anchoredPosition() - glm::vec2(0, kHiddenOffset));
    CachePositions();
    if (!_leaderboardParent || !_nextButton || !_nextButtonObj || !_nextButtonOutline || !_playeTherapistLine)
        engine::Debug::LogError(
            "Leaderboard \"" + gameObject()->name() +
            "\": its board, Next button, button object, outline and player's line must all be set");
}

// Without game data the lines are left as they are. The player's line is filled from the stored
// rank, which SetNewRankForPlayer later counts from.
void LeaderboardManager::SaveFromLoad(bool) {
    GameDataClass* data = GameDataManager::GameData();
    if (!data) return;
    if (Leaderboard_TherapistLine* player = _playeTherapistLine.get())
        player->Initialize(data->CurrentLeaderboardRank(), kPlayerName, _defaultRewardSprite, "");
    // An empty first name alone decides that no names have been stored yet; all three are then
    // drawn and stored together.
    if (data->CurrentNumberOneTherapist().empty()) {
        data->SetCurrentNumberOneTherapist(Extensions::PickRandom(_namePool, true));
        data->SetCurrentNumberTwoTherapist(Extensions::PickRandom(_namePool, true));
        data->SetCurrentNumberThreeTherapist(Extensions::PickRandom(_namePool, true));
    } else {
        // Stored names are never drawn again, so a swap never shows one name on two lines.
        for (const std::string* stored :
             {&data->CurrentNumberOneTherapist(), &data->CurrentNumberTwoTherapist(),
              &data->CurrentNumberThreeTherapist()})
            std::erase(_namePool, *stored);
    }
    // Collected only after the branch above, so freshly drawn names and stored ones are shown in
    // the same way.
    const std::string* names[] = {&data->CurrentNumberOneTherapist(), &data->CurrentNumberTwoTherapist(),
                                  &data->CurrentNumberThreeTherapist()};
    for (int place = 1; place <= 3; ++place) {
        Leaderboard_TherapistLine* line = TopLine(place);
        if (!line) continue;
        // The medal settings go in before Initialize, which is given the place they are meant for.
        line->_rankBehaviour.Init(_firstRank, _secondRank, _thirdRank);
        line->Initialize(place, *names[place - 1], TargetRewardedSprite(place), "");
    }
}

// Keeps references to the rectangles, not copies of their coordinates. A place without a line gets
// an empty reference, for which TargetPosition returns null.
void LeaderboardManager::CachePositions() {
    auto rectOf = [this](int place) {
        Leaderboard_TherapistLine* line = TopLine(place);
        return engine::Ref<engine::RectTransform>(line ? line->LineRectTransform() : nullptr);
    };
    _firstRankPosition = rectOf(1);
    _secondRankPosition = rectOf(2);
    _thirdRankPosition = rectOf(3);
}

// The background is switched on only after the 0.5 s slide. With a top-three change, onOpen is
// handed on and runs after the swap wait instead of straight after the slide.
void LeaderboardManager::OpenLeaderBoard(std::function<void()> onOpen) {
    engine::GameObject* board = ObjectOf(_leaderboardParent.get());
    if (!board) return;
    engine::Tween::AnchoredY(board, kOpenY, kSlideTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this, onOpen = std::move(onOpen)] {
            if (engine::GameObject* background = _leaderboardBG.get()) background->SetActive(true);
            if (_isTopThreeChanging)
                SetFirstThreeRanks(onOpen);
            else if (onOpen)
                onOpen();
        });
}

void LeaderboardManager::CloseLeaderBoard(std::function<void()> onClose) {
    engine::GameObject* board = ObjectOf(_leaderboardParent.get());
    if (!board) return;
    engine::Tween::AnchoredY(board, kClosedY, kSlideTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this, onClose = std::move(onClose)] {
            if (engine::GameObject* background = _leaderboardBG.get()) background->SetActive(false);
            if (onClose) onClose();
        });
}

void LeaderboardManager::SetFirstThreeRanks(std::function<void()> onDone) {
    // An active layout group would set the positions of its children itself and fight the lines'
    // movement, so it is off before the first line moves.
    if (engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->set_enabled(false);
    for (int place = 1; place <= 3; ++place)
        if (Leaderboard_TherapistLine* line = TopLine(place)) UpdateOneLine(*line, place);
    // The wait of 1 s outlasts the 0.7 s given to the swap, leaving about 0.3 s to see the new
    // order before the flow goes on.
    engine::Tween::DelayedCall(gameObject(), kSwapWait, [this, onDone = std::move(onDone)] {
        if (engine::VerticalLayoutGroup* layout = _verticalLayout.get()) layout->set_enabled(false);
        if (onDone) onDone();
    });
}

void LeaderboardManager::UpdateOneLine(Leaderboard_TherapistLine& line, int rank) {
    const int newPlace = Extensions::PickRandom(_placementInts, true);
    // When no rank change starts, the line keeps its position, name and reward, and no name is
    // drawn from the pool.
    if (!line.UpdateRank(rank, newPlace, kSwapTime, nullptr)) return;
    line.UpdatePosition(TargetPosition(newPlace), kSwapTime, Extensions::PickRandom(_namePool, true),
                        TargetRewardedText(newPlace), TargetRewardedSprite(newPlace), nullptr);
}

void LeaderboardManager::SetNewRankForPlayer(int newRank, float time, std::function<void()> onComplete) {
    GameDataClass* data = GameDataManager::GameData();
    // Without game data the old rank equals the new one, which counts as unchanged.
    const int storedRank = data ? data->CurrentLeaderboardRank() : newRank;
    // Shared by both outcomes: Next grows and onComplete runs whether or not a count took place.
    auto counted = [this, onComplete = std::move(onComplete)] {
        OpenNextButton();
        if (onComplete) onComplete();
    };
    Leaderboard_TherapistLine* player = _playeTherapistLine.get();
    // `counted` is passed without a move, so it is still intact for the direct call below when no
    // count starts.
    if (player && player->UpdateRank(storedRank, newRank, time, counted)) return;
    // An unchanged rank (a change value of 0) starts no count: go on to Next at once, so that the
    // board still closes.
    counted();
}

// Next takes presses only once fully grown. The fading outline is also the countdown: left alone,
// growth, fade, shrink and slide take 0.2 + 3 + 0.3 + 0.5 = 4 s until OnNextClicked is raised with
// false. Without an outline there is no countdown, and the board waits for a press.
void LeaderboardManager::OpenNextButton() {
    engine::GameObject* next = _nextButtonObj.get();
    if (!next) return;
    engine::Tween::Scale(next, glm::vec3(1), kNextGrowTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this] {
            if (engine::Button* button = _nextButton.get()) button->gameObject()->SetActive(true);
            SetNextButtonInteractable(true);
            engine::Image* outline = _nextButtonOutline.get();
            if (!outline) return;
            // Reset to opaque, since an earlier countdown leaves the outline at 0 and the fade
            // would then show nothing.
            outline->color.a = 1;
            engine::Tween::Alpha(outline->gameObject(), 0, kAutoCloseTime).SetOnComplete([this] {
                CloseNextButton(false);
            });
        });
}

void LeaderboardManager::NextClick() {
    VibrationManager::Vibrate(engine::HapticType::LightImpact);
    // Unsubscribed before the shrink starts, so a second press cannot start the closing chain
    // again.
    if (engine::Button* next = _nextButton.get()) next->onClick.Unsubscribe(_nextClickSubscription);
    CloseNextButton(true);
}

// Both ways of closing meet here, and the flag travels through two completions to the event.
// Listeners hear of it after the shrink and the slide, about 0.8 s later.
void LeaderboardManager::CloseNextButton(bool isFromButtonClick) {
    // A pressed Next stops the countdown, so the board closes once.
    if (engine::GameObject* outline = ObjectOf(_nextButtonOutline.get())) engine::Tween::CancelAll(outline);
    SetNextButtonInteractable(false);
    engine::GameObject* next = _nextButtonObj.get();
    if (!next) return;
    engine::Tween::Scale(next, glm::vec3(0), kNextShrinkTime)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([this, isFromButtonClick] {
            CloseLeaderBoard([this, isFromButtonClick] { OnNextClicked.Raise(isFromButtonClick); });
        });
}

engine::RectTransform* LeaderboardManager::TargetPosition(int rank) const {
    switch (rank) {
        case 1:
            return _firstRankPosition.get();
        case 2:
            return _secondRankPosition.get();
        case 3:
            return _thirdRankPosition.get();
        default:
            return nullptr;
    }
}

const std::string& LeaderboardManager::TargetRewardedText(int rank) const {
    switch (rank) {
        case 1:
            return _numberOneRewardText;
        case 2:
            return _numberTwoRewardText;
        case 3:
            return _numberThreeRewardText;
        default:
            NoSuchPlace(rank);
    }
}

const engine::SpriteName& LeaderboardManager::TargetRewardedSprite(int rank) const {
    switch (rank) {
        case 1:
            return _numberOneReward;
        case 2:
            return _numberTwoReward;
        case 3:
            return _numberThreeReward;
        default:
            NoSuchPlace(rank);
    }
}

// Place 1 maps to index 0. Place 0 gives -1, which becomes a huge unsigned index, so the one size
// test rejects it as well as places past the end.
Leaderboard_TherapistLine* LeaderboardManager::TopLine(int place) const {
    const auto index = static_cast<std::size_t>(place - 1);
    return index < _firstThree.size() ? _firstThree[index].get() : nullptr;
}

void LeaderboardManager::SetNextButtonInteractable(bool interactable) {
    if (engine::Button* next = _nextButton.get()) next->SetInteractable(interactable);
}

}  // namespace game
