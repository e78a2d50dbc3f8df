#pragma once
// The second-chance flow on the real main scene, for any mini-game with a fail screen: the ad
// stand-in scripted to reward, close without reward, not fill or fail to show, the popups found and
// their buttons tapped as a finger would, the level results and the choice events' "m_LevelDuration".
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "screens/second_chance/rewarded_option_popup_ui.h"
#include "sdk/ad_mediation.h"
#include "services/facade/layer_managers.h"
#include "tests/core/boot/main_scene_fixture.h"

namespace game::testing {

enum class Ad { Rewards, ClosesWithoutReward, NotFilled, FailsToShow };
enum class Outcome { Won, Failed, Restarted };

class SecondChanceFlow : public MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        engine::InstallModules();
        LevelManager::LevelSessionCompleted().Subscribe(
            [this](const LevelResult& result) { results.push_back(result.IsSuccessful); });
    }

    void ScriptAds(Ad ad) {
        sdk::AdScript ads;
        sdk::AdFill fill;
        fill.showDuration = {20, 0};
        fill.fills = ad != Ad::NotFilled;
        fill.displayFails = ad == Ad::FailsToShow;
        fill.reward =
            ad == Ad::ClosesWithoutReward ? sdk::RewardTiming::Never : sdk::RewardTiming::BeforeClose;
        ads.rewarded = {fill};
        sdk::AdMediation::Current().SetScript(ads);
        LayerManagers::InitializeAds();
        Tick(3);
    }

    static RewardedOptionPopupUI* Popup(PopupTypes type) {
        for (auto* popup : engine::GameObject::FindObjectsOfType<RewardedOptionPopupUI>(true))
            if (popup->PopupType == type) return popup;
        return nullptr;
    }
    static PopupTypes PopupFor(bool skip) {
        return skip ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
    }

    // The open popup's variant once its buttons answer (or as soon as it shows, when `untilShown`).
    RewardedOptionPopupVariantUI* WaitForPopup(bool skip, bool untilShown = false, int limit = 60 * 60) {
        RewardedOptionPopupVariantUI* variant = nullptr;
        TickUntil(
            [&] {
                RewardedOptionPopupUI* popup = Popup(PopupFor(skip));
                variant = popup && popup->IsOpen() ? popup->CurrentVariant() : nullptr;
                return variant && (untilShown || variant->_retryButton->interactable());
            },
            limit);
        return variant;
    }

    static std::string PathOf(const engine::GameObject* object) { return engine::TestInput::PathOf(object); }

    void Tap(engine::Button* button) {
        ASSERT_TRUE(engine::TestInput::Tap(PathOf(button->gameObject())));
        while (engine::TestInput::pending() > 0) Tick();
    }

    static std::optional<float> DurationOf(const char* event) {
        const auto found = sdk::Recorder::Current().Find("app_backend", "logEvent", event);
        if (found.empty() || !found[0].params.Contains("m_LevelDuration")) return std::nullopt;
        const sdk::Value* value = found[0].params.Find("m_LevelDuration");
        if (const auto* f = std::get_if<float>(value)) return *f;
        if (const auto* d = std::get_if<double>(value)) return static_cast<float>(*d);
        return std::nullopt;
    }

    std::vector<bool> results;
};

}  // namespace game::testing
