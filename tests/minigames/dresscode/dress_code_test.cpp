// The dress-code game from content: which level an index plays, taps on the front character's items
// through the camera, the queue's step 0.7 s after the last item, a one-character level, and the win
// from a patient's option.
#include <gtest/gtest.h>

#include "core/ui/ui_manager.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "microgames/moneybubble/money_bubble.h"
#include "minigames/dresscode/dress_code_mini_game_manager.h"
#include "sdk/recorder.h"
#include "tests/modules/inner_games/inner_game_players.h"

namespace game::testing {
namespace {

using dresscode::CharacterManager;
using dresscode::DressCodeCharacter;
using dresscode::ForbiddenItem;

// Plays dress-code levels from content by tapping items and letting frames pass, then reads the
// state of the queue, the clipboard and the end event. Start builds a level without the dialogue
// and fills the manager, the queue and the finish count that the helpers and the first tests
// share. The last two tests launch the game from a patient's option instead, so the manager member
// stays null there and TapItem cannot be used. Waits are counted in frames of a sixtieth of a
// second.
class DressCodeTest : public InnerGameStage {
  protected:
    // Returns null when the template does not load, the manager is not created or activation
    // leaves no master controller, so callers assert on the result before touching the queue. Each
    // call replaces the manager and queue pointers, while the finish count keeps adding up.
    CharacterManager* Start(int levelIndex) {
        auto asset =
            engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/DressCode").WaitForCompletion();
        manager = asset ? asset->Instantiate<DressCodeMiniGameManager>() : nullptr;
        if (!manager) return nullptr;
        manager->BeforeActivationMiniGame(levelIndex, false);
        manager->AfterActivationMiniGame();
        if (!manager->MasterController()) return nullptr;
        manager->MasterController()->OnGameEnd.AddListener([this] { ++finishes; });
        queue = manager->MasterController()->GetComponentInChildren<CharacterManager>();
        Tick(2);
        return queue;
    }
    // Aims through the game's own camera at the item's place in the world, so the tap has to hit a
    // collider as a player's would. The three frames it runs count towards any delay the tap
    // starts.
    void TapItem(const ForbiddenItem& item) {
        TapThrough(*manager->MiniGameCamera(), item.transform()->position());
        Tick(3);
    }
    // Counts the items whose collider is still on, which is how a taken item is told from one left
    // to take.
    static int Shown(const DressCodeCharacter& character) {
        int shown = 0;
        for (const auto& item : character.ForbiddenItems())
            shown += item->GetComponent<engine::BoxCollider>()->enabled() ? 1 : 0;
        return shown;
    }

    DressCodeMiniGameManager* manager = nullptr;
    CharacterManager* queue = nullptr;
    int finishes = 0;
};

TEST_F(DressCodeTest, TheLevelIsTheIndexModuloTheVariants) {
    // With three variants, index 3 wraps to 3 % 3 = 0, Level1, and index 5 to 5 % 3 = 2, Level3.
    const std::pair<int, const char*> cases[] = {
        {0, "Level1"}, {1, "Level2"}, {2, "Level3"}, {3, "Level1"}, {5, "Level3"}};
    for (const auto& [index, level] : cases) {
        ASSERT_NE(Start(index), nullptr) << Errors();
        EXPECT_EQ(manager->MasterController()->gameObject()->name(), level) << index;
        // The old game is destroyed and a frame passes before the next Start, so two levels do not
        // run side by side.
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(DressCodeTest, OnlyTheFrontCharactersItemsTakeTapsEachOnceAndTheQueueMovesAfterTheLastOne) {
    ASSERT_NE(Start(0), nullptr) << Errors();
    DressCodeCharacter* front = queue->FrontCharacter();
    ASSERT_EQ(front->name(), "Accountant");
    DressCodeCharacter* second = queue->_characters[1].get();
    ForbiddenItem* behind = second->ForbiddenItems()[0].get();
    // Calls the handler directly, past camera and collider, so the item itself has to turn the tap
    // down.
    behind->OnPointerDown({});  // a tap on a character still waiting
    EXPECT_EQ(Shown(*second), 3);

    ForbiddenItem* hat = front->ForbiddenItems()[0].get();
    TapItem(*hat);
    EXPECT_EQ(Shown(*front), 1);
    TapItem(*hat);  // its collider is off: the tap finds nothing
    EXPECT_EQ(Shown(*front), 1);
    TapItem(*front->ForbiddenItems()[1]);
    EXPECT_EQ(Shown(*front), 0);
    EXPECT_EQ(queue->CompletedCharacters(), 0);
    // The step is due 0.7 s, or 42 frames, after the last tap. TapItem already ran 3, so this
    // reaches 41 and the queue must not have moved; the next 5 reach 46, when it must have.
    Tick(38);
    EXPECT_EQ(queue->CompletedCharacters(), 0);
    Tick(5);
    EXPECT_EQ(queue->CompletedCharacters(), 1);
    EXPECT_EQ(front->CurrentOrder(), 3);  // passed
    EXPECT_EQ(queue->FrontCharacter(), second);
    EXPECT_TRUE(behind->isActive);
    Tick(40);
    auto* clipboard = manager->MasterController()->GetComponentInChildren<dresscode::Clipboard>();
    EXPECT_EQ(clipboard->Index(), 1);
    EXPECT_TRUE(clipboard->elements[1]->activeSelf());
    EXPECT_FALSE(clipboard->elements[0]->activeSelf());
    EXPECT_EQ(finishes, 0);
}

TEST_F(DressCodeTest, WithOneCharacterTheFirstCompletionEndsTheLevel) {
    ASSERT_NE(Start(2), nullptr) << Errors();
    DressCodeCharacter* only = queue->FrontCharacter();
    ASSERT_NE(only, nullptr);
    for (const auto& item : only->ForbiddenItems()) TapItem(*item);
    // Together with the 3 frames of the last TapItem this makes 46, past the 42 of the queue's
    // delay.
    Tick(43);
    EXPECT_EQ(queue->CompletedCharacters(), 1);
    EXPECT_EQ(finishes, 1);
    // An emptied queue has no front character and gives null.
    EXPECT_EQ(queue->FrontCharacter(), nullptr);
}

// A bubble of the overlay layer floats in front of every game; a touch where it is not still reaches
// the game's own objects, and one where it is reaches the bubble.
TEST_F(DressCodeTest, ItemsTakeTheirTapsWhileABubbleFloatsOverTheGame) {
    ASSERT_NE(LaunchFromPatient(R"("Cc")", MiniGameTypes::DressCode), nullptr) << Errors();
    auto* game = WaitForInnerGame<DressCodeMiniGameManager>();
    ASSERT_NE(game, nullptr) << Errors();
    queue = game->MasterController()->GetComponentInChildren<CharacterManager>();
    // The dialogue keeps its overlays shut; this one is opened over it on purpose.
    auto* overlay = GameManager::UIManager()->GetOverlayUI<Floating3DRewardedMoneyBubbleOverlayUI>(
        OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    ASSERT_NE(overlay, nullptr);
    overlay->Open(true);
    auto* bubble = dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->element.get());
    // The bubble's visual is not there at once after opening, so the test waits for it before
    // measuring or tapping.
    ASSERT_TRUE(TickUntil([&] { return bubble->Visual() != nullptr; }, 30)) << Errors();

    const engine::Camera* overlayCamera = engine::Camera::main();
    ASSERT_NE(overlayCamera, nullptr);
    DressCodeCharacter* front = queue->FrontCharacter();
    ForbiddenItem* item = front->ForbiddenItems()[0].get();
    // The item is seen by the game's camera and the bubble by the overlay's, so the two can be
    // compared only as screen points.
    const glm::vec2 itemPoint = ScreenOf(*game->MiniGameCamera(), item->transform()->position());
    // Clear of the bubble: more than its size away on screen.
    ASSERT_TRUE(TickUntil([&] {
        const glm::vec2 bubblePoint = ScreenOf(*overlayCamera, bubble->transform()->position());
        return glm::distance(bubblePoint, itemPoint) > 300;
    })) << "the bubble never left the item";
    // Taken before the tap, so the checks below hold for any number of items on the character.
    const int shown = Shown(*front);
    engine::TestInput::TapAt(itemPoint);
    Tick(3);
    EXPECT_EQ(Shown(*front), shown - 1) << "the item took the tap";
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "GD_Rewarded_PrizeBalloon_Pop"), 0u);

    // This tap goes to the bubble by its object path. The pop must be logged once, and the item
    // count must stay as it was, so one touch does not serve both.
    ASSERT_TRUE(engine::TestInput::Tap(PathOf(bubble->gameObject())));
    Tick(3);
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "GD_Rewarded_PrizeBalloon_Pop"), 1u)
        << "the bubble took the tap";
    EXPECT_EQ(Shown(*front), shown - 1);
}

TEST_F(DressCodeTest, APatientsOptionLaunchesTheGameAndItsWinHandsBackTheAnswer) {
    // The option is kept because its answer is compared with what the patient says at the end. The
    // raw literal passes the quote marks as part of the text.
    const ButtonContainer* option = LaunchFromPatient(R"("Cc")", MiniGameTypes::DressCode);
    ASSERT_NE(option, nullptr) << Errors();
    ASSERT_TRUE(InnerGamePlayers::PlayDressCode()) << Errors();
    // An empty value means the game has not handed back yet, which is different from handing back
    // false, so the wait comes before the result is read.
    ASSERT_TRUE(TickUntil([&] { return handedBack.has_value(); }));
    EXPECT_TRUE(*handedBack);
    EXPECT_TRUE(WaitForAnswer(*option));
    EXPECT_EQ(PatientSays(), option->patientAnswer);
}

}  // namespace
}  // namespace game::testing
