// The spinner of the main scene: the free spin pays a soft slice before the mega wheel comes up; the
// mega wheel declined keeps that money; spun after a video it gives the locked rewarded object or,
// without one, a money slice; a video without its reward leaves it waiting.
#include <gtest/gtest.h>

#include <optional>

#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/spinner/wheel_of_fortune.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

// Runs the wheel through taps and ticks and judges it by the money, item statuses and events it
// leaves behind. The fixture stores a balance of 100, and OpenAndSpinFree boots the level, spins
// once and records the gain as softPrize, which the later money checks build on. Each test calls
// StartAds first, because the mega wheel's video needs it, then declines or accepts the offer. The
// finish event fills the shared field finished, so waiting for the spinner to close means waiting
// for that field to hold a value.
constexpr int kMoney = 100;
// Shares no value with kMegaMoney and has no zero, so a spin that paid nothing, or paid from the
// other wheel, fails the membership check.
const std::vector<int> kSoftPrizes = {50, 100, 150, 200, 250, 300};
const std::vector<int> kMegaMoney = {1000, 400, 500, 600, 700, 800};

class SpinnerSceneTest : public MicroGameStage {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        engine::PlayerPrefs::SetInt(GameDataClass::SCOREKEY, kMoney);
        // Subscribed before the scene boots, so a finish cannot come too early to be seen.
        MicroGameSystemManager::MicroGameFinished().Subscribe([this](bool watched) { finished = watched; });
    }
    // The spinner in front of the first Tinder level, spun for free until the mega wheel is offered.
    WheelOfFortuneManager* OpenAndSpinFree() {
        auto* spinner = BootUntilOpen<WheelOfFortuneManager>(R"("3Ia")", MicroGameTypes::Spinner);
        if (!spinner) return nullptr;
        TapBelow(*spinner, "Main/Canvas/FreeSpinButton");
        if (!TickUntil([&] { return spinner->CurrentIsRewarded(); }, 10 * 60)) return nullptr;
        // Taken before the mega wheel turns, while the free spin is the only gain: a score of 250
        // gives 250 - 100 = 150.
        softPrize = GameDataManager::Score() - kMoney;
        return spinner;
    }
    static ItemStatus Stored(int id) {
        return static_cast<ItemStatus>(
            engine::PlayerPrefs::GetInt(GameDataManager::CastItemDataToString(MiniGameTypes::Tinder, id)));
    }
    static bool Contains(const std::vector<int>& values, int value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    }

    // Empty until the spinner closes, which keeps "still open" apart from "closed without a
    // watched video", stored as false.
    std::optional<bool> finished;
    int softPrize = 0;
};

TEST_F(SpinnerSceneTest, TheFreeSpinPaysBeforeTheMegaWheelAndDecliningKeepsIt) {
    StartAds();
    WheelOfFortuneManager* spinner = OpenAndSpinFree();
    ASSERT_NE(spinner, nullptr) << Errors();
    EXPECT_TRUE(Contains(kSoftPrizes, softPrize)) << softPrize;
    // Reads the stored preference, not the running score: the prize is already saved while the
    // mega wheel is still only an offer.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataClass::SCOREKEY), kMoney + softPrize);
    EXPECT_EQ(EventParameters("GD_Wheel_LastSpin_Completed").size(), 1u);
    EXPECT_FALSE(
        IsShown(PathOf(*spinner->transform()->parent()->gameObject()) + "/Main/Canvas/FreeSpinButton"))
        << "the free spin is usable once";

    TapBelow(*spinner, "Main/Canvas/NoThanksButton");
    ASSERT_TRUE(TickUntil([&] { return finished.has_value(); }, 5 * 60)) << Errors();
    EXPECT_FALSE(*finished);
    EXPECT_EQ(EventParameters("UI_Button_SpinMega_NoThanks").size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), kMoney + softPrize);
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
}

class MegaWheelTest : public SpinnerSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MegaWheelTest, GivesTheLockedObjectOrAMoneySlice) {
    const bool objectLocked = GetParam();
    // Must come before the boot, so that the spinner finds items 1 to 3 already owned and has no
    // object left to offer.
    if (!objectLocked)
        for (int id = 1; id < 4; ++id)
            engine::PlayerPrefs::SetInt(GameDataManager::CastItemDataToString(MiniGameTypes::Tinder, id),
                                        static_cast<int>(ItemStatus::Unlock));
    StartAds();
    WheelOfFortuneManager* spinner = OpenAndSpinFree();
    ASSERT_NE(spinner, nullptr) << Errors();
    // Read before the spin, so that the item given is compared with the one that was on offer; -1
    // stands for no object.
    const int offered = spinner->ItemToChange();
    TapBelow(*spinner, "Main/Canvas/RewardedButton");
    ASSERT_TRUE(TickUntil([&] { return finished.has_value(); }, 20 * 60)) << Errors();
    EXPECT_TRUE(*finished);
    EXPECT_EQ(EventParameters("UI_Button_Rewarded_SpinMega").size(), 1u);
    if (objectLocked) {
        ASSERT_GE(offered, 1);
        EXPECT_EQ(Stored(offered), ItemStatus::Selected);
        // Only one item is selected at a time: the won object takes the selection and item 0 falls
        // back to merely unlocked.
        EXPECT_EQ(Stored(0), ItemStatus::Unlock);
        EXPECT_EQ(GameDataManager::Score(), kMoney + softPrize) << "the object slice pays no money";
    } else {
        EXPECT_EQ(offered, -1);
        EXPECT_EQ(Stored(0), ItemStatus::Selected);
        // Both earlier amounts are taken off to leave the mega slice alone: with a soft prize of
        // 150, a score of 750 gives 750 - 100 - 150 = 500, which is in the list.
        EXPECT_TRUE(Contains(kMegaMoney, GameDataManager::Score() - kMoney - softPrize));
    }
}

INSTANTIATE_TEST_SUITE_P(Spinner, MegaWheelTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ObjectLocked" : "NothingLocked"; });

TEST_F(SpinnerSceneTest, AVideoWithoutItsRewardLeavesTheMegaWheelWaiting) {
    StartAds(sdk::RewardTiming::Never);
    WheelOfFortuneManager* spinner = OpenAndSpinFree();
    ASSERT_NE(spinner, nullptr) << Errors();
    TapBelow(*spinner, "Main/Canvas/RewardedButton");
    // A fixed wait, since the test looks for something that must not happen: no finish, no turning
    // wheel and no extra money.
    Tick(2 * 60);
    EXPECT_FALSE(finished.has_value());
    EXPECT_FALSE(spinner->CurrentWheel()->rotateStarted);
    EXPECT_EQ(GameDataManager::Score(), kMoney + softPrize);
    // Its buttons answer again: no thanks closes it.
    TapBelow(*spinner, "Main/Canvas/NoThanksButton");
    ASSERT_TRUE(TickUntil([&] { return finished.has_value(); }, 5 * 60)) << Errors();
    EXPECT_FALSE(*finished);
}

}  // namespace
}  // namespace game::testing
