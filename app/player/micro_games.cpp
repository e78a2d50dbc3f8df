// Plays the micro-games as a person would: waits until one has settled on screen, then taps one of
// its shown buttons at random (a free spin, a video, a purchase, no thanks, a tool), and says in the
// transcript which micro-game opened, what was tapped, and what the player's money, keys and the
// mini-game's rewarded objects were when it closed. The chest room is left by its no-thanks button,
// as its chests sit in the 3D room the player cannot reach with taps on buttons.
#include <string>
#include <vector>

#include "app/player/strategy.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "engine/ui/text.h"

namespace therapist {
namespace {

constexpr int kSettleFrames = 40;  // opening animations, and a person reading the offer

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (engine::Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

std::string LabelOf(const engine::Button& button) {
    for (engine::Text* text : button.gameObject()->GetComponentsInChildren<engine::Text>(false))
        if (!text->text().empty()) return text->text();
    return button.gameObject()->name();
}

const char* StatusName(game::ItemStatus status) {
    switch (status) {
        case game::ItemStatus::Selected:
            return "Selected";
        case game::ItemStatus::Unlock:
            return "Unlock";
        case game::ItemStatus::Lock:
            return "Lock";
        default:
            return "None";
    }
}

std::string Items() {
    auto* mini = game::MiniGameSystemManager::CurrentMiniGameManager();
    if (!mini) return "none";
    std::string out;
    const int count = game::GameDataManager::GetRewardedItemCount(mini->GameType());
    for (int id = 0; id < count; ++id) {
        if (!out.empty()) out += ' ';
        out += StatusName(game::GameDataManager::GetRewardedItemData(mini->GameType(), id));
    }
    return out.empty() ? "none" : out;
}

class MicroGameStrategy final : public MicroGameStrategyBase {
  public:
    MicroGameStrategy(int tapLimit, std::string onlyButton)
        : _tapLimit(tapLimit), _onlyButton(std::move(onlyButton)) {}

    void Opened(game::MicroGameManager& micro, PlayerContext& context) override {
        context.transcript.Line("micro %s opened  money %d secondary %d keys %d", Name(micro).c_str(),
                                game::GameDataManager::Score(), game::GameDataManager::SecondaryScore(),
                                game::GameDataManager::KeyCount());
    }

    void Play(game::MicroGameManager& micro, PlayerContext& context) override {
        if (++_frames < kSettleFrames || _taps == _tapLimit || micro.IsClosing()) return;
        engine::GameObject* root =
            micro.transform()->parent() ? micro.transform()->parent()->gameObject() : micro.gameObject();
        std::vector<engine::Button*> shown;
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(false))
            if (button->IsInteractable() &&
                (_onlyButton.empty() || button->gameObject()->name() == _onlyButton))
                shown.push_back(button);
        if (shown.empty()) return;
        engine::Button* chosen =
            shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(context.random)];
        if (!engine::TestInput::Tap(PathOf(*chosen->gameObject()))) return;
        ++_taps;
        _frames = 0;
        context.transcript.Line("micro %s taps \"%s\"", Name(micro).c_str(), LabelOf(*chosen).c_str());
    }

    void Closed(game::MicroGameManager& micro, bool rewardedWatched, PlayerContext& context) override {
        context.transcript.Line("micro %s closed  %s  money %d secondary %d keys %d  items %s",
                                Name(micro).c_str(), rewardedWatched ? "rewarded" : "not rewarded",
                                game::GameDataManager::Score(), game::GameDataManager::SecondaryScore(),
                                game::GameDataManager::KeyCount(), Items().c_str());
    }

  private:
    static std::string Name(const game::MicroGameManager& micro) {
        return game::MicroGameTypeName(micro.MicroGameType());
    }

    int _tapLimit;
    std::string _onlyButton;
    int _frames = 0;
    int _taps = 0;
};

template <int TapLimit>
std::unique_ptr<MicroGameStrategyBase> Tapping() {
    return std::make_unique<MicroGameStrategy>(TapLimit, "");
}

constexpr int kUnlimited = -1;
const MicroGameStrategyRegistrar spinner("WheelOfFortuneManager", &Tapping<kUnlimited>);
const MicroGameStrategyRegistrar offer("RewardedObjectPopup", &Tapping<kUnlimited>);
const MicroGameStrategyRegistrar mysteryBox("MysteryBox", &Tapping<kUnlimited>);
const MicroGameStrategyRegistrar character("CustomizableCharacterPopup", &Tapping<kUnlimited>);
// One tool choice a level is enough to see the bar at work.
const MicroGameStrategyRegistrar toolset("ToolsetMicroGame", &Tapping<1>);
const MicroGameStrategyRegistrar chestroom("ChestroomMicroGame", [] {
    return std::unique_ptr<MicroGameStrategyBase>(new MicroGameStrategy(1, "NoThanksButton"));
});
// The key bubble and the progression bar have no buttons: the bubble pops by itself at the level's end.
const MicroGameStrategyRegistrar keys("ChestroomKeySystemMicroGame", &Tapping<0>);
const MicroGameStrategyRegistrar progression("ProgressionSystemMicroGame", &Tapping<0>);

}  // namespace
}  // namespace therapist
