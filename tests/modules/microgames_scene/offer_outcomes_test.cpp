// The offers of the main scene taken with a video, bought with money or declined: the events they
// send, what the player's money, rewarded objects and character became, and how they close; and a
// video that ends without its reward, on every offer.
#include <gtest/gtest.h>

#include <optional>

#include "core/data/customizable_character_data.h"
#include "core/data/game_data_base.h"
#include "engine/prefs/player_prefs.h"
#include "microgames/framework/offer_popup_micro_game.h"
#include "tests/modules/microgames_scene/micro_game_stage.h"

namespace game::testing {
namespace {

// Picks the button that is pressed. Video and Buy are both expected to finish with true, Decline
// with false.
enum class Choice { Video, Buy, Decline };
// Selects which state has to change. Nothing still checks both the rewarded objects and the head
// slot, to prove they kept their starting values.
enum class Gives { Nothing, RewardedObject, CharacterPart };

// One row is one offer with one choice. moneySpent is subtracted from kMoney, so it stays 0
// wherever no purchase is made.
struct OfferCase {
    const char* name;
    MicroGameTypes type;
    Choice choice;
    const char* buttonEvent;  // sent by the pressed button
    Gives gives;
    int moneySpent;
};

// Has to cover kPrice so that a purchase can go through: 100 - 20 leaves 80.
constexpr int kMoney = 100;
constexpr int kPrice = 20;  // the test mini-game's price of an offer

class OfferOutcomeTest : public MicroGameStage, public ::testing::WithParamInterface<OfferCase> {
  protected:
    void SetUp() override {
        MicroGameStage::SetUp();
        // Stored before Open boots the scene, so the balance is already there when the game
        // starts.
        engine::PlayerPrefs::SetInt(GameDataClass::SCOREKEY, kMoney);
        StartAds();
        // Subscribed before the boot so that no finish is missed. A later finish would overwrite
        // an earlier one.
        MicroGameSystemManager::MicroGameFinished().Subscribe(
            [this](bool watched) { finishedWatched = watched; });
    }
    // The slot of the first level names the offer.
    OfferPopupMicroGame* Open(MicroGameTypes type) {
        // The slot number is the enum value plus one, and the quotes are part of the text: a type
        // of value 4 would give "5Ia" with its quotes.
        return BootUntilOpen<OfferPopupMicroGame>("\"" + std::to_string(static_cast<int>(type) + 1) + "Ia\"",
                                                  type);
    }
    static std::string ButtonPath(MicroGameTypes type, const char* button) {
        return kOverlays + MicroGameTypeName(type) + "/Main/" + button;
    }

    // Empty means no micro-game has finished yet, which a plain bool could not tell apart from one
    // that finished with false.
    std::optional<bool> finishedWatched;
};

TEST_P(OfferOutcomeTest, TheChoiceSendsItsEventGrantsWhatItShouldAndCloses) {
    const OfferCase& c = GetParam();
    OfferPopupMicroGame* offer = Open(c.type);
    ASSERT_NE(offer, nullptr);
    // Read while the offer is still open, because the tap below leads to its closing and the
    // object should not be used after that.
    const int offered = offer->ItemToChange();
    const char* button = c.choice == Choice::Video ? "RewardedButton"
                         : c.choice == Choice::Buy ? "BuyButton"
                                                   : "NoThanksButton";
    TapPath(ButtonPath(c.type, button));
    // Waits at most 300 frames, which leaves ample room for the 20-frame video and the closing
    // that follows.
    ASSERT_TRUE(TickUntil([&] { return finishedWatched.has_value(); }, 5 * 60)) << Errors();

    EXPECT_EQ(Events(c.buttonEvent), 1u);
    EXPECT_EQ(*finishedWatched, c.choice != Choice::Decline);
    EXPECT_EQ(GameDataManager::Score(), kMoney - c.moneySpent);
    // The stored balance must match the one in memory: 80 after a purchase, 100 after a video or a
    // refusal.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameDataClass::SCOREKEY), kMoney - c.moneySpent);
    const auto closes = EventParameters("GD_LevelComplete");
    ASSERT_FALSE(closes.empty());
    // EventParameters keeps the order of sending, so the front entry is the first close, and it
    // must carry the offer's name. Later events of this name are not compared.
    EXPECT_EQ(*closes.front().Find("ScreenName"), sdk::Value(MicroGameTypeName(c.type)));

    // What the rewarded objects of the mini-game became, in memory and in the store.
    const auto status = [](int id) {
        return GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, id);
    };
    // Reads the saved status directly by its key, so a grant that changed only the memory would
    // fail here.
    const auto stored = [](int id) {
        return static_cast<ItemStatus>(
            engine::PlayerPrefs::GetInt(GameDataManager::CastItemDataToString(MiniGameTypes::Tinder, id)));
    };
    if (c.gives == Gives::RewardedObject) {
        // Object 0 is the one selected at the start, so an offer that gives something new must
        // name a higher id.
        ASSERT_GE(offered, 1);
        EXPECT_EQ(status(offered), ItemStatus::Selected);
        EXPECT_EQ(stored(offered), ItemStatus::Selected);
        // Selecting the new object takes the selection from object 0, which stays owned as Unlock.
        EXPECT_EQ(stored(0), ItemStatus::Unlock);
    } else {
        EXPECT_EQ(stored(0), ItemStatus::Selected);
        // Objects 1 to 3 must still be locked, also when the offer gave a character part instead.
        for (int id = 1; id < 4; ++id) EXPECT_EQ(stored(id), ItemStatus::Lock) << id;
    }
    const int head = engine::PlayerPrefs::GetInt(CustomizableCharacterData::HEADSLOTTYPEKEY);
    const int next = engine::PlayerPrefs::GetInt(CustomizableCharacterData::REWARDLEVELINDEXKEY);
    // Needed because a refusal has Gives::Nothing for both kinds of offer, yet only the character
    // offers move the part index.
    const bool isCharacter = c.type == MicroGameTypes::CustomizableCharacterPopupRW ||
                             c.type == MicroGameTypes::CustomizableCharacterPopupWithMoney;
    if (c.gives == Gives::CharacterPart) {
        EXPECT_EQ(head, static_cast<int>(HeadSlotTypes::FirstItem));
        EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::FirstItem);
        // Taking the first part moves the index from 0 to 1, the same step that declining makes.
        EXPECT_EQ(next, 1);
    } else {
        EXPECT_EQ(head, static_cast<int>(HeadSlotTypes::DefaultItem));
        // Declining moves the offer on to the following part.
        EXPECT_EQ(next, isCharacter ? 1 : 0);
    }
    // The level goes on once the offer has gone.
    ASSERT_TRUE(PlayUntilLevelsCompleted(1));
}

// Seven offers, each once taken and once declined. The name in a row becomes the end of the test's
// name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferOutcomeTest,
    ::testing::Values(
        OfferCase{"CharacterRWVideo", MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::Video,
                  "UI_Button_Rewarded_ItemPop", Gives::RewardedObject, 0},
        OfferCase{"CharacterRWDecline", MicroGameTypes::RewardedObjectPopupCharacterRW, Choice::Decline,
                  "UI_Button_ItemPop_NoThanks", Gives::Nothing, 0},
        OfferCase{"ItemRWVideo", MicroGameTypes::RewardedObjectPopupItemRW, Choice::Video,
                  "UI_Button_Rewarded_ItemPop", Gives::RewardedObject, 0},
        OfferCase{"ItemRWDecline", MicroGameTypes::RewardedObjectPopupItemRW, Choice::Decline,
                  "UI_Button_ItemPop_NoThanks", Gives::Nothing, 0},
        OfferCase{"ItemWithMoneyBuy", MicroGameTypes::RewardedObjectPopupItemWithMoney, Choice::Buy,
                  "UI_Button_Item_Buy", Gives::RewardedObject, kPrice},
        OfferCase{"ItemWithMoneyDecline", MicroGameTypes::RewardedObjectPopupItemWithMoney, Choice::Decline,
                  "UI_Button_Item_NoThanks", Gives::Nothing, 0},
        OfferCase{"CharacterWithMoneyBuy", MicroGameTypes::RewardedObjectPopupCharacterWithMoney, Choice::Buy,
                  "UI_Button_Item_Buy", Gives::RewardedObject, kPrice},
        OfferCase{"CharacterWithMoneyDecline", MicroGameTypes::RewardedObjectPopupCharacterWithMoney,
                  Choice::Decline, "UI_Button_Item_NoThanks", Gives::Nothing, 0},
        OfferCase{"MysteryBoxVideo", MicroGameTypes::MysteryBox, Choice::Video, "UI_Button_Rewarded_GiftBox",
                  Gives::RewardedObject, 0},
        OfferCase{"MysteryBoxDecline", MicroGameTypes::MysteryBox, Choice::Decline,
                  "UI_Button_GiftBox_NoThanks", Gives::Nothing, 0},
        OfferCase{"CharacterPartVideo", MicroGameTypes::CustomizableCharacterPopupRW, Choice::Video,
                  "UI_Button_CustomizableCharacterPopup_ItemPop", Gives::CharacterPart, 0},
        OfferCase{"CharacterPartDecline", MicroGameTypes::CustomizableCharacterPopupRW, Choice::Decline,
                  "UI_Button_CustomizableCharacterPopupRW_NoThanks", Gives::Nothing, 0},
        OfferCase{"CharacterPartBuy", MicroGameTypes::CustomizableCharacterPopupWithMoney, Choice::Buy,
                  "UI_Button_CustomizableCharacterPopup_Buy", Gives::CharacterPart, kPrice},
        OfferCase{"CharacterPartMoneyDecline", MicroGameTypes::CustomizableCharacterPopupWithMoney,
                  Choice::Decline, "UI_Button_CustomizableCharacterPopupMoney_NoThanks", Gives::Nothing, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedVideoCase {
    const char* name;
    sdk::RewardTiming reward;
    bool displayFails;
};

// The fixture starts no ads itself, since the script depends on the case. The tuple is the form in
// which Combine delivers its pairs.
class FailedVideoTest : public MicroGameStage,
                        public ::testing::WithParamInterface<std::tuple<MicroGameTypes, FailedVideoCase>> {};

// A video closed before its reward or one that failed to show leaves the offer open with its
// buttons usable; a second press asks for a video again.
TEST_P(FailedVideoTest, TheOfferStaysOpenAndAsksAgain) {
    const auto [type, video] = GetParam();
    // Set before the boot, so the script is in place when the offer asks for its video.
    StartAds(video.reward, video.displayFails);
    auto* offer =
        BootUntilOpen<OfferPopupMicroGame>("\"" + std::to_string(static_cast<int>(type) + 1) + "Ia\"", type);
    ASSERT_NE(offer, nullptr);
    const std::string button = kOverlays + MicroGameTypeName(type) + "/Main/RewardedButton";
    TapPath(button);
    // Outlasts the 20 frames of the video, so the outcome is known before the checks.
    Tick(60);
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"), 1u);
    // Comparing the pointer proves that this very offer is still open and active, not a new one of
    // the same type. It also comes before offer is used again.
    EXPECT_EQ(FindOpen<OfferPopupMicroGame>(type), offer);
    EXPECT_FALSE(offer->IsClosing());
    TapPath(button);
    Tick(60);
    // The recorder's count is cumulative: one show from the first press plus one from the second.
    // A show that fails counts too.
    EXPECT_EQ(sdk::Recorder::Current().Count("ad_mediation", "showRewardedAd"), 2u);
    // After two videos without a reward, object 0 is still selected and the head is still the
    // default.
    EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::Tinder, 0), ItemStatus::Selected);
    EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
}

// Four offers that have a video button times two ways to fail make eight tests.
INSTANTIATE_TEST_SUITE_P(
    RewardedOffers, FailedVideoTest,
    ::testing::Combine(
        ::testing::Values(MicroGameTypes::RewardedObjectPopupCharacterRW, MicroGameTypes::MysteryBox,
                          MicroGameTypes::RewardedObjectPopupItemRW,
                          MicroGameTypes::CustomizableCharacterPopupRW),
        ::testing::Values(FailedVideoCase{"ClosedEarly", sdk::RewardTiming::Never, false},
                          FailedVideoCase{"FailedToShow", sdk::RewardTiming::BeforeClose, true})),
    [](const auto& info) {
        // Both parts are needed, as each offer and each failure occurs in several pairs and test
        // names must not repeat.
        return MicroGameTypeName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace game::testing
