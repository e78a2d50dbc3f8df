// Every micro-game type on the real main scene, through one level order whose front and end slots
// name the spinner and the offers, with the key bubble, the toolset, the progression bar and both
// money bubbles switched on for the test game: a player pops the bubbles, opens chests with its keys,
// spins, and declines the offers, and the events the micro-games report arrive with their parameters.
#include <gtest/gtest.h>

#include <set>

#include "core/data/game_config.h"
#include "core/data/game_data_base.h"
#include "core/ui/ui_manager.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/chestroom/chestroom_micro_game.h"
#include "microgames/keysystem/chestroom_key_system_micro_game.h"
#include "microgames/moneybubble/money_bubble.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

// Front slot, level, end slot: a slot value names micro-game type value - 1.
constexpr const char* kLevelOrder = R"("3Ia2","1Ib6","11Ic4","5Ia12","Ib3")";

class EveryMicroGameTest : public MicroGameStage {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        for (auto set : {&GameConfig::SetKeyUsingGames, &GameConfig::SetPrimaryMoneyBubbleGames,
                         &GameConfig::SetSecondaryMoneyBubbleGames, &GameConfig::SetToolsetUsingGames})
            set({"I"});
        GameConfig::SetProgressionCycle(2);
        engine::PlayerPrefs::SetInt(GameDataClass::REWARDEDKEYKEY, 2);  // the first popped key opens the room
        MicroGameSystemManager::MicroGameStarted().Subscribe(
            [this](MicroGameManager* micro) { opened.insert(micro->MicroGameType()); });
    }

    // What a player does with whatever is open: pops each bubble once, spins for free, declines the
    // offers and the mega wheel, picks the first tool, and opens three chests before leaving the room.
    void Act() {
        UIManager* ui = GameManager::UIManager();
        for (OverlayTypes type : {OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                  OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI}) {
            auto* overlay = ui ? ui->GetOverlayUI<Floating3DRewardedMoneyBubbleOverlayUI>(type) : nullptr;
            auto* bubble = overlay
                               ? dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->element.get())
                               : nullptr;
            if (bubble && bubble->Visual() && !tappedBubbles.contains(bubble->Origin()) &&
                engine::TestInput::pending() == 0 && engine::TestInput::TouchReaches(*bubble->gameObject())) {
                tappedBubbles.insert(bubble->Origin());
                TapPath(PathOf(*bubble->gameObject()));
            }
        }
        MicroGameSystemManager* system = MicroGameSystemManager::Instance();
        for (MicroGameManager* micro : system ? system->OpenMicroGames() : std::vector<MicroGameManager*>{}) {
            if (!micro->gameObject()->activeInHierarchy() || micro->IsClosing()) continue;
            int& frames = settled[micro];
            if (++frames < 40) continue;
            frames = 0;
            switch (micro->MicroGameType()) {
                case MicroGameTypes::ChestroomKeySystem:
                    if (auto* keys = dynamic_cast<ChestroomKeySystemMicroGame*>(micro))
                        if (auto* bubble = keys->_keyBubbleOverlayUI->KeyBubble();
                            bubble && !bubble->HasPopped() &&
                            engine::TestInput::TouchReaches(*bubble->gameObject()))
                            TapPath(PathOf(*bubble->gameObject()));
                    break;
                case MicroGameTypes::Chestroom:
                    if (auto* room = dynamic_cast<ChestroomMicroGame*>(micro)) {
                        // A closed chest that a touch reaches: one under the room's buttons would
                        // take no key, and the room keeps the keys not used.
                        const auto* camera = room->_mainObject->GetComponentInChildren<engine::Camera>();
                        ChestBehaviour* closed = nullptr;
                        for (const auto& chest : room->_chests)
                            if (auto* c = dynamic_cast<ChestBehaviour*>(chest.get());
                                !closed && c && !c->IsOpened() && Reaches(*camera, *c->gameObject()))
                                closed = c;
                        if (chestsOpened < 3 && closed) {
                            ++chestsOpened;
                            TapThrough(*camera, *closed->gameObject());
                        } else {
                            TapFirstShown(*micro, {"NoThanksButton"});
                        }
                    }
                    break;
                case MicroGameTypes::ProgressionSystem:
                    break;
                case MicroGameTypes::Toolset:
                    TapFirstShown(*micro, {"Tool0"});
                    break;
                default:
                    TapFirstShown(*micro, {"FreeSpinButton", "NoThanksButton"});
            }
        }
    }
    // Taps the first of these buttons that is shown and answers.
    void TapFirstShown(const MicroGameManager& micro, const std::vector<std::string>& names) {
        engine::Transform* top =
            micro.transform()->parent() ? micro.transform()->parent() : micro.transform();
        for (const std::string& name : names)
            for (engine::Button* button : top->gameObject()->GetComponentsInChildren<engine::Button>(false))
                if (button->gameObject()->name() == name && button->IsInteractable()) {
                    TapPath(PathOf(*button->gameObject()));
                    return;
                }
    }

    std::set<MicroGameTypes> opened;
    std::map<MicroGameManager*, int> settled;
    std::set<std::string> tappedBubbles;
    int chestsOpened = 0;
};

TEST_F(EveryMicroGameTest, EachTypeOpensAndReportsItsEvents) {
    StartAds();
    BootAnsweringLater(kLevelOrder);
    ASSERT_TRUE(TickUntil(
        [&] {
            Act();
            return Count("completed") >= 5;
        },
        5 * 60 * 60))
        << Errors();
    std::set<MicroGameTypes> all;
    for (int type = 0; type < kMicroGameTypeCount; ++type) all.insert(static_cast<MicroGameTypes>(type));
    EXPECT_EQ(opened, all);

    auto texts = [](const char* event, const char* key) {
        std::vector<std::string> out;
        for (const sdk::Parameters& p : EventParameters(event)) out.push_back(ParameterText(p, key));
        return out;
    };
    const auto pops = texts("GD_KeyBalloon_Pop", "DuringLevel");
    EXPECT_NE(std::find(pops.begin(), pops.end(), "1"), pops.end()) << "a bubble popped by a tap";
    const auto moneyBubbles = texts("GD_Rewarded_PrizeBalloon_Pop", "Type");
    EXPECT_EQ(std::set<std::string>(moneyBubbles.begin(), moneyBubbles.end()),
              (std::set<std::string>{"Primary", "Secondary"}));
    const auto badges = texts("GD_CollectBadge", "BadgeID");
    ASSERT_FALSE(badges.empty());
    EXPECT_EQ(badges.front(), "1");
    const auto closes = EventParameters("UI_Screen_ChestRoom_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_GE(std::stoi(ParameterText(closes[0], "TotalPrimaryMoney")) +
                  std::stoi(ParameterText(closes[0], "TotalSecondaryMoney")),
              3 * GameConfig::NormalChestMinScore());
    EXPECT_GE(EventParameters("GD_Wheel_LastSpin_Completed").size(), 1u);
    EXPECT_GE(EventParameters("UI_Button_SpinMega_NoThanks").size(), 1u);
}

}  // namespace
}  // namespace game::testing
