// Plays the micro-games as a person would: waits until one has settled on screen, then taps one of
// its shown buttons at random (a free spin, a video, a purchase, no thanks, a tool), and says in the
// transcript which micro-game opened, what was tapped, and what the player's money, keys and the
// mini-game's rewarded objects were when it closed. The key bubble is sometimes tapped where it
// floats; in the chest room the player taps closed chests while keys are left, sometimes takes the
// video for more keys or asks for the mega chest, and leaves by no thanks unless the room leaves by
// itself. What a tapped bubble or chest paid has a line of its own.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/player/strategy.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/flow/micro_game_manager.h"
#include "core/flow/mini_game_manager.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/core/subscription_set.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "engine/ui/text.h"
#include "microgames/chestroom/chestroom_micro_game.h"
#include "microgames/keysystem/chestroom_key_system_micro_game.h"
#include "microgames/spinner/wheel_of_fortune.h"

namespace therapist {
namespace {

constexpr int kSettleFrames = 40;  // opening animations, and a person reading the offer
constexpr int kUnlimited = -1;     // taps a micro-game may take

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

class MicroGameStrategy : public MicroGameStrategyBase {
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
        if (!engine::TestInput::Tap(PathOf(chosen->gameObject()))) return;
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

  protected:
    static std::string Name(const game::MicroGameManager& micro) {
        return game::MicroGameTypeName(micro.MicroGameType());
    }

  private:
    int _tapLimit;
    std::string _onlyButton;
    int _frames = 0;
    int _taps = 0;
};

// The spinner: says what each spin wins as soon as it is drawn, when the spinner pays it.
class SpinnerStrategy final : public MicroGameStrategy {
  public:
    SpinnerStrategy() : MicroGameStrategy(kUnlimited, "") {}

    void Opened(game::MicroGameManager& micro, PlayerContext& context) override {
        MicroGameStrategy::Opened(micro, context);
        auto* spinner = dynamic_cast<game::WheelOfFortuneManager*>(&micro);
        game::WheelOfFortuneLevelManager* wheels = spinner ? spinner->_currentLevel.get() : nullptr;
        if (!wheels) return;
        Transcript* transcript = &context.transcript;
        for (game::Wheel* wheel : {wheels->SoftWheelRef.get(), wheels->RewardedWheelRef.get()})
            // On the wheel's own event, which goes with the spinner; before the spinner pays.
            if (wheel)
                wheel->SpinDecided.Subscribe(engine::SubscriptionOrder{-1}, [transcript](game::Slice& slice) {
                    if (slice.Money() == game::Slice::kRewardedObjectPrize) {
                        transcript->Now("micro Spinner spins to the rewarded object");
                    } else {
                        transcript->Now("micro Spinner spins to %d  pays %d primary", slice.Money(),
                                        slice.Money());
                    }
                });
    }
};

// Sometimes taps the floating key bubble, once it floats clear, and says when its key has arrived.
class KeyBubbleStrategy final : public MicroGameStrategy {
  public:
    KeyBubbleStrategy() : MicroGameStrategy(0, "") {
        // Before the player data stores the key (see Transcript::Now), and before the run's own
        // line for bubbles that pop by themselves.
        _subscriptions.Add(game::ChestroomKeySystemMicroGame::BubblePopped(), engine::SubscriptionOrder{-2},
                           [this] {
                               if (!_awaiting || !_transcript) return;
                               _awaiting = false;
                               KeyPopReported() = true;
                               _transcript->Now("micro ChestroomKeySystem taps the key bubble  pays a key");
                           });
    }

    void Opened(game::MicroGameManager& micro, PlayerContext& context) override {
        MicroGameStrategy::Opened(micro, context);
        _transcript = &context.transcript;
        // Two bubbles in three are tapped, after a while of floating; the others pop at the level's end.
        if (std::uniform_int_distribution<int>(0, 2)(context.random) > 0)
            _tapAfter = std::uniform_int_distribution<int>(30, 600)(context.random);
    }

    void Play(game::MicroGameManager& micro, PlayerContext&) override {
        if (_tapAfter < 0 || ++_frames < _tapAfter || micro.IsClosing() || engine::TestInput::pending() > 0)
            return;
        auto* keys = dynamic_cast<game::ChestroomKeySystemMicroGame*>(&micro);
        game::Floating3DRewardedKeyBubbleUIElement* bubble =
            keys && keys->_keyBubbleOverlayUI ? keys->_keyBubbleOverlayUI->KeyBubble() : nullptr;
        if (!bubble || bubble->HasPopped() || !engine::TestInput::TouchReaches(*bubble->gameObject())) return;
        if (!engine::TestInput::Tap(PathOf(bubble->gameObject()))) return;
        _tapAfter = -1;
        _awaiting = true;
    }

  private:
    int _tapAfter = -1;  // frames of floating before the tap; -1: left alone
    int _frames = 0;
    bool _awaiting = false;  // tapped, its key not yet arrived
    Transcript* _transcript = nullptr;
    engine::SubscriptionSet _subscriptions;
};

// The chest room: a closed chest tapped for each key on screen, then, as the seed says, the video for
// three more keys (once) or no thanks; now and then the mega chest, which asks for a video of its own.
class ChestroomStrategy final : public MicroGameStrategy {
  public:
    ChestroomStrategy() : MicroGameStrategy(0, "") {
        _subscriptions.Add(game::BaseChestBehaviour::ChestOpened(), [this](int amount, bool, bool primary) {
            if (_awaiting.empty() || !_transcript) return;
            _transcript->Now("micro Chestroom taps %s  pays %d %s", _awaiting.c_str(), amount,
                             primary ? "primary" : "secondary");
            _awaiting.clear();
        });
        // The keys the video for more keys gives.
        _subscriptions.Add(game::GameDataManager::KeyCountUpdated(), [this] {
            const int keys = game::GameDataManager::KeyCount();
            if (_keysAsked && keys > _keys && _transcript) {
                _transcript->Now("micro Chestroom is given %d keys", keys - _keys);
                _keysAsked = false;
            }
            _keys = keys;
        });
    }

    void Opened(game::MicroGameManager& micro, PlayerContext& context) override {
        MicroGameStrategy::Opened(micro, context);
        _transcript = &context.transcript;
        _keys = game::GameDataManager::KeyCount();
        _wantsMoreKeys = std::uniform_int_distribution<int>(0, 1)(context.random) == 1;
        _wantsMegaChest = std::uniform_int_distribution<int>(0, 2)(context.random) == 0;
    }

    void Play(game::MicroGameManager& micro, PlayerContext& context) override {
        if (++_frames < kSettleFrames || micro.IsClosing() || engine::TestInput::pending() > 0) return;
        auto* room = dynamic_cast<game::ChestroomMicroGame*>(&micro);
        engine::GameObject* shown = room ? room->_mainObject.get() : nullptr;
        const engine::Camera* view = shown ? shown->GetComponentInChildren<engine::Camera>() : nullptr;
        if (!view) return;
        if (!_awaiting.empty()) {
            // A chest opens within a second; the mega chest's video may take longer, or not come.
            if (++_waited < kPayWaitFrames) return;
            context.transcript.Now("micro Chestroom taps %s  pays nothing", _awaiting.c_str());
            _awaiting.clear();
        }
        _frames = kSettleFrames - kTurnFrames;  // the next look after a short pause
        if (_wantsMegaChest) {
            auto* mega = shown->GetComponentInChildren<game::RewardedChestBehaviour>();
            if (!mega || TapInRoom(*view, *mega, "the mega chest")) {
                _wantsMegaChest = false;
                return;
            }
        }
        if (KeysLeft(*room) > 0) {
            std::vector<game::ChestBehaviour*> closed;
            for (const auto& chest : room->_chests)
                if (auto* key = dynamic_cast<game::ChestBehaviour*>(chest.get());
                    key && !key->IsOpened() && Reachable(*view, *key))
                    closed.push_back(key);
            if (!closed.empty()) {
                game::ChestBehaviour* chosen =
                    closed[std::uniform_int_distribution<std::size_t>(0, closed.size() - 1)(context.random)];
                TapInRoom(*view, *chosen, "chest " + chosen->gameObject()->name());
                return;
            }
        }
        if (room->ExtraKeysGranted() && KeysLeft(*room) == 0) return;  // the room leaves by itself
        engine::Button* moreKeys = ShownButton(*room, "MoreKeysButton");
        const bool takeVideo = _wantsMoreKeys && !room->ExtraKeysGranted() && moreKeys;
        _wantsMoreKeys = false;  // asked once: without a video the player goes
        if (TapButton(takeVideo ? moreKeys : ShownButton(*room, "NoThanksButton")) && takeVideo)
            _keysAsked = true;
    }

  private:
    static constexpr int kTurnFrames = 20;
    static constexpr int kPayWaitFrames = 300;

    static int KeysLeft(const game::ChestroomMicroGame& room) {
        int left = 0;
        for (const auto& key : room._keyBehaviours)
            if (key && !key->IsUsed) ++left;
        return left;
    }

    static std::optional<glm::vec2> ScreenPoint(const engine::Camera& view, const engine::Component& chest) {
        const glm::vec3 screen = view.WorldToScreenPoint(chest.transform()->position());
        if (!(screen.z > 0)) return std::nullopt;
        return glm::vec2(screen.x, screen.y);
    }

    // Whether a touch where the room's camera shows the chest meets it, and not a bubble floating over it.
    static bool Reachable(const engine::Camera& view, const engine::Component& chest) {
        const std::optional<glm::vec2> point = ScreenPoint(view, chest);
        const engine::GameObject* met = point ? engine::TestInput::ObjectAt(*point) : nullptr;
        for (const engine::Transform* t = met ? met->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == chest.gameObject()) return true;
        return false;
    }

    // A tap on a chest where the room's camera shows it.
    bool TapInRoom(const engine::Camera& view, const engine::Component& chest, std::string what) {
        if (!Reachable(view, chest)) return false;
        engine::TestInput::TapAt(*ScreenPoint(view, chest));
        _awaiting = std::move(what);
        _waited = 0;
        return true;
    }

    // The room's button of this name when it is shown and answers.
    static engine::Button* ShownButton(const game::ChestroomMicroGame& room, const std::string& name) {
        for (engine::Button* button : room._mainObject->GetComponentsInChildren<engine::Button>(false))
            if (button->gameObject()->name() == name && button->IsInteractable()) return button;
        return nullptr;
    }

    bool TapButton(engine::Button* button) {
        if (!button || !engine::TestInput::Tap(PathOf(button->gameObject()))) return false;
        if (_transcript) _transcript->Line("micro Chestroom taps \"%s\"", LabelOf(*button).c_str());
        return true;
    }

    int _frames = 0;
    int _waited = 0;
    std::string _awaiting;  // what was tapped, its pay not yet seen
    bool _wantsMoreKeys = false;
    bool _wantsMegaChest = false;
    bool _keysAsked = false;  // the video for more keys was asked for, its keys not yet given
    int _keys = 0;
    Transcript* _transcript = nullptr;
    engine::SubscriptionSet _subscriptions;
};

template <int TapLimit>
std::unique_ptr<MicroGameStrategyBase> Tapping() {
    return std::make_unique<MicroGameStrategy>(TapLimit, "");
}

const MicroGameStrategyRegistrar spinner("WheelOfFortuneManager", [] {
    return std::unique_ptr<MicroGameStrategyBase>(new SpinnerStrategy);
});
const MicroGameStrategyRegistrar offer("RewardedObjectPopup", &Tapping<kUnlimited>);
const MicroGameStrategyRegistrar mysteryBox("MysteryBox", &Tapping<kUnlimited>);
const MicroGameStrategyRegistrar character("CustomizableCharacterPopup", &Tapping<kUnlimited>);
// One tool choice a level is enough to see the bar at work.
const MicroGameStrategyRegistrar toolset("ToolsetMicroGame", &Tapping<1>);
const MicroGameStrategyRegistrar chestroom("ChestroomMicroGame", [] {
    return std::unique_ptr<MicroGameStrategyBase>(new ChestroomStrategy);
});
const MicroGameStrategyRegistrar keys("ChestroomKeySystemMicroGame", [] {
    return std::unique_ptr<MicroGameStrategyBase>(new KeyBubbleStrategy);
});
// The progression bar has no buttons.
const MicroGameStrategyRegistrar progression("ProgressionSystemMicroGame", &Tapping<0>);

}  // namespace

bool& KeyPopReported() {
    static bool reported = false;
    return reported;
}

void ReportKeyPop(Transcript& transcript) {
    if (!std::exchange(KeyPopReported(), false))
        transcript.Now("micro ChestroomKeySystem bubble pops by itself  pays a key");
}

}  // namespace therapist
