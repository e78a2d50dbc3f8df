#include "app/player/money_bubbles.h"

#include <string>

#include "core/contracts/main_scene.h"
#include "core/flow/rewarded_grants.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/test_input.h"
#include "microgames/moneybubble/money_bubble.h"
#include "services/facade/tl_ad_utility.h"

namespace therapist {
namespace {

constexpr game::OverlayTypes kOverlays[] = {game::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                            game::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI};
constexpr const char* kNames[] = {"Primary", "Secondary"};
constexpr int kPayWaitFrames = 600;  // the video and the pop, with time to spare
// A video asked for is awaited longer (its answer can come after the bubble has gone), but not for
// ever: a lost answer must not hold the transcript's line back to the end of the run.
constexpr int kVideoWaitFrames = 10 * kPayWaitFrames;

game::Floating3DRewardedMoneyBubbleUIElement* FloatingBubble(game::OverlayTypes type) {
    game::UIManager* ui = game::contracts::MainSceneUI();
    auto* overlay = ui ? ui->GetOverlayUI<game::Floating3DRewardedMoneyBubbleOverlayUI>(type) : nullptr;
    auto* element = overlay
                        ? dynamic_cast<game::Floating3DRewardedMoneyBubbleUIElement*>(overlay->element.get())
                        : nullptr;
    return element && element->gameObject()->activeInHierarchy() && element->Visual() ? element : nullptr;
}

}  // namespace

MoneyBubblePlayer::MoneyBubblePlayer() {
    _subscriptions.Add(game::Floating3DRewardedMoneyBubbleUIElement::RewardedWatched(),
                       [this](int amount, bool secondary, const game::FeedbackTypes&) {
                           const std::size_t i = secondary ? 1 : 0;
                           if (_bubbles[i].waiting < 0) return;
                           const std::string pays =
                               std::to_string(amount) + (secondary ? " secondary" : " primary");
                           Report(_bubbles[i], kNames[i], pays.c_str());
                       });
    // A watched video pays through RewardedWatched above; any other answer pays nothing.
    _subscriptions.Add(game::TL_AdUtility::OnRewardedAdWatched(),
                       [this](const std::string&, const std::string& from, game::AdResult result) {
                           for (std::size_t i = 0; i < _bubbles.size(); ++i) {
                               Bubble& bubble = _bubbles[i];
                               if (bubble.waiting < 0 || from != bubble.origin) continue;
                               if (result != game::AdResult::REWARD) Report(bubble, kNames[i], "nothing");
                           }
                       });
}

void MoneyBubblePlayer::Report(Bubble& bubble, const char* name, const char* pays) {
    bubble.waiting = -1;
    if (_transcript) _transcript->Now("bubble %s money tapped  pays %s", name, pays);
}

void MoneyBubblePlayer::Play(PlayerContext& context) {
    _transcript = &context.transcript;
    for (std::size_t i = 0; i < _bubbles.size(); ++i) {
        Bubble& bubble = _bubbles[i];
        game::Floating3DRewardedMoneyBubbleUIElement* element = FloatingBubble(kOverlays[i]);
        engine::GameObject* visual = element ? element->Visual() : nullptr;
        if (bubble.waiting >= 0) {
            // A video asked for pays when it answers, also after the bubble has gone with its level.
            const bool videoAsked =
                (visual && element->AwaitsVideo()) || game::RewardedGrants::Awaits(bubble.origin);
            ++bubble.waiting;
            // Gone without paying: no video came, or the overlay closed before one was asked for.
            if (videoAsked ? bubble.waiting > kVideoWaitFrames : !visual || bubble.waiting > kPayWaitFrames)
                Report(bubble, kNames[i], "nothing");
            continue;
        }
        if (visual != bubble.visual.get()) {
            bubble.visual = visual;
            bubble.frames = 0;
            // Two bubbles in three are tapped, after a while of floating.
            const bool taps = std::uniform_int_distribution<int>(0, 2)(context.random) > 0;
            bubble.tapAfter =
                visual && taps ? std::uniform_int_distribution<int>(30, 600)(context.random) : -1;
        }
        if (!visual || bubble.tapAfter < 0 || ++bubble.frames < bubble.tapAfter) continue;
        if (engine::TestInput::pending() > 0 || !engine::TestInput::TouchReaches(*element->gameObject()))
            continue;
        if (!engine::TestInput::Tap(PathOf(element->gameObject()))) continue;
        bubble.tapAfter = -1;  // once each time it floats
        bubble.waiting = 0;
        bubble.origin = element->Origin();
    }
}

}  // namespace therapist
