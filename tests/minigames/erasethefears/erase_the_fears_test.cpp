// The erase-the-fears game from content: which level an index plays, the result of a level's choices
// made through its buttons and the brush, how drags count towards erasing, an empty level, and the
// patient's answer after a won and after a lost game.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "minigames/erasethefears/erase_the_fears_mini_game_manager.h"
#include "tests/modules/inner_games/inner_game_players.h"

namespace game::testing {
namespace {

using namespace erasethefears;

// Plays the erase-the-fears game from its content template through the controls a player has.
// Start creates the game, collects its results and initializes the chosen level; Choose then
// judges one photo, tapping keep or delete and, for a delete, scrubbing with the brush until it
// stops listening. Some tests feed the brush hand-made drag events instead, to hit the erasing
// limit exactly. The derived parameterized fixture launches the game from a patient and compares
// the answer given after a win and after a loss.
class EraseTheFearsTest : public InnerGameStage {
  protected:
    EraseTheFearsManager* Start(int levelIndex) {
        auto asset = engine::Addressables::LoadAssetAsync<engine::Template>("MiniGames/EraseTheFears")
                         .WaitForCompletion();
        manager = asset ? asset->Instantiate<EraseTheFearsMiniGameManager>() : nullptr;
        if (!manager) return nullptr;
        manager->gameObject()->SetActive(true);
        game = manager->_gameManager.get();
        // Subscribed before Initialize, because a level without photos completes inside that call
        // and its result would otherwise be missed. The list is a member that Start does not
        // empty, so a test with several games clears it itself.
        game->GameFinished.Subscribe([this](bool success) { results.push_back(success); });
        game->Initialize(levelIndex);
        // Null stands for a game without a level as well as for a template that did not load, so
        // one check in the caller covers both.
        return game->CurrentLevel() ? game : nullptr;
    }
    EraseTheFearsUIManager& UI() const { return *game->_UIManager; }
    BrushController& Brush() const { return *game->_brushController; }
    // Waits for the photo and the buttons, then presses keep or delete (and scrubs a deleted photo).
    bool Choose(bool keep) {
        // All three conditions are needed before the tap: a photo to judge, buttons that have come
        // in, and no tween still moving the photo.
        if (!TickUntil([&] {
                EraseTheFearsPhoto* photo = game->CurrentLevel()->CurrentPhoto();
                return photo && UI().ButtonsIn() && !engine::Tween::IsTweening(photo->gameObject());
            }))
            return false;
        EraseTheFearsPhoto* photo = game->CurrentLevel()->CurrentPhoto();
        engine::TestInput::Tap(
            PathOf((keep ? UI().KeepButtonObject() : UI().DeleteButtonObject())->gameObject()));
        Tick(3);
        if (keep) return true;
        // The brush starts listening only some time after delete was pressed, so strokes made
        // before this would not count.
        if (!TickUntil([&] { return Brush().Listening(); })) return false;
        auto at = engine::TestInput::ScreenPointOf(PathOf(Brush()._inputManager->gameObject()));
        engine::TestInput::Press(0, *at);
        float x = at->x;
        for (int i = 0; i < 12 && Brush().Listening(); ++i) {
            // Alternating +60 and -60 makes long strokes yet keeps the pointer within 60 pixels of
            // where it was pressed. The loop ends as soon as the photo is erased, or after 12
            // strokes.
            x += (i % 2 ? -60.0f : 60.0f);
            engine::TestInput::Move(0, {x, at->y});
            Tick();
        }
        engine::TestInput::Release(0);
        Tick(2);
        // Either sign will do, since the brush stops before the next photo takes over. The old
        // pointer is only compared, never followed, as its photo may be gone by now.
        return game->CurrentLevel()->CurrentPhoto() != photo || !Brush().Listening();
    }

    EraseTheFearsMiniGameManager* manager = nullptr;
    EraseTheFearsManager* game = nullptr;
    std::vector<bool> results;
};

TEST_F(EraseTheFearsTest, TheLevelIsTheIndexModuloTheVariants) {
    const std::pair<int, const char*> cases[] = {{0, "Level1"}, {1, "Level2"}, {2, "Level1"}, {3, "Level2"}};
    for (const auto& [index, level] : cases) {
        ASSERT_NE(Start(index), nullptr) << Errors();
        EXPECT_EQ(game->CurrentLevel()->gameObject()->name(), level) << index;
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(EraseTheFearsTest, EveryPhotoJudgedRightWinsAndAnyWrongChoiceLosesAtTheEnd) {
    // Level2 shows a normal photo, then two phobia photos.
    struct Case {
        std::vector<bool> keeps;
        bool success;
    };
    // The right answers are keep, delete, delete. Each losing case has exactly one mistake, at the
    // second, the first and the third photo in turn, so a mistake anywhere must cost the game.
    for (const Case& c : {Case{{true, false, false}, true}, Case{{true, true, false}, false},
                          Case{{false, false, false}, false}, Case{{true, false, true}, false}}) {
        results.clear();
        ASSERT_NE(Start(1), nullptr) << Errors();
        for (std::size_t i = 0; i < c.keeps.size(); ++i) {
            // This must succeed for each photo, also after a wrong choice: a mistake does not cut
            // the level short, it only decides the result at the end.
            ASSERT_TRUE(Choose(c.keeps[i])) << "photo " << i << Errors();
            if (c.keeps[i]) {
                EXPECT_FALSE(UI()._warningSign->activeSelf());  // a keep ends any warning
            }
        }
        ASSERT_TRUE(TickUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<bool>{c.success});
        engine::Object::Destroy(manager->gameObject());
        Tick();
    }
}

TEST_F(EraseTheFearsTest, APhobiaPhotoGlowsAndFastDragsEraseFiveTimesFasterThanTheLimitItself) {
    ASSERT_NE(Start(0), nullptr) << Errors();  // Level1 starts with a phobia photo; the limit is 30
    ASSERT_TRUE(TickUntil([&] { return UI().ButtonsIn() && UI()._warningSign->activeSelf(); }));
    EraseTheFearsPhoto* photo = game->CurrentLevel()->CurrentPhoto();
    engine::TestInput::Tap(PathOf(UI().DeleteButtonObject()->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return Brush().Listening(); }));
    // The events go straight to the brush, so the deltas are exact and neither a drag threshold
    // nor the screen scale can alter them.
    engine::PointerEventData fast, slow;
    fast.delta = {41, 0};
    slow.delta = {40, 0};
    // Five fast moves count 5 each and five slow ones 1 each: 25 + 5 = 30. The speeds sit on
    // either side of the boundary, 41 being fast and 40 still slow.
    for (int i = 0; i < 5; ++i) Brush().Move(fast);
    for (int i = 0; i < 5; ++i) Brush().Move(slow);
    EXPECT_FLOAT_EQ(Brush().Counter, 30);  // exactly the limit: not yet erased
    EXPECT_TRUE(Brush().Listening());
    EXPECT_LT(UI().CurrentAlpha(), 0.01f);
    // One more slow move takes the counter past 30, and only then is the photo erased: the limit
    // has to be exceeded, not just reached.
    Brush().Move(slow);
    EXPECT_FALSE(Brush().Listening());
    EXPECT_FALSE(UI()._warningSign->activeSelf());
    Tick(40);
    EXPECT_NE(game->CurrentLevel()->CurrentPhoto(), photo);
}

TEST_F(EraseTheFearsTest, EveryPhobiaPhotoGlowsAtFullStrengthEvenAfterAnEarlierOneWasErased) {
    ASSERT_NE(Start(0), nullptr) << Errors();  // Level1: phobia, normal, phobia, normal
    ASSERT_TRUE(Choose(false)) << Errors();    // scrubbing the first phobia dims its sign to nothing
    ASSERT_TRUE(Choose(true)) << Errors();
    ASSERT_TRUE(TickUntil([&] { return UI().ButtonsIn() && UI()._warningSign->activeSelf(); }));
    EXPECT_FLOAT_EQ(UI().CurrentAlpha(), UI().GetSignMaxAlpha());
    // Over one back-and-forth of the glow the sign reaches the full alpha again.
    float brightest = 0;
    for (int i = 0; i < 90; ++i) {
        Tick();
        // The glow swings up and down, so the peak is gathered over many frames. The check below
        // asks for 90% of the maximum, as no sampled frame need fall exactly on the peak.
        brightest = std::max(brightest, UI()._warningSign->GetComponent<engine::Image>()->color.a);
    }
    EXPECT_GT(brightest, 0.9f * UI().GetSignMaxAlpha());
}

TEST_F(EraseTheFearsTest, ALevelWithoutPhotosCompletesAtOnceWithSuccess) {
    auto* level = engine::GameObject::Create("Empty")->AddComponent<EraseTheFearsLevelManager>();
    std::vector<bool> completed;
    level->LevelCompleted.Subscribe([&](bool success) { completed.push_back(success); });
    // The controllers can be null because there is no photo to show. Completion comes during this
    // call, with no tick, which is why the listener is added first.
    level->Initialize(nullptr, nullptr, nullptr, 10, glm::vec3(0), 0.3f);
    EXPECT_EQ(completed, std::vector<bool>{true});
}

// The parameter is whether the game is to be won; it sets both the way the game is played and the
// answer expected from the patient.
class EraseTheFearsFromThePatient : public EraseTheFearsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EraseTheFearsFromThePatient, TheBridgeGetsTheGamesResultAndThePatientAnswersAccordingly) {
    const bool win = GetParam();
    const ButtonContainer* option = LaunchFromPatient(R"("Cb")", MiniGameTypes::EraseTheFears);
    ASSERT_NE(option, nullptr) << Errors();
    ASSERT_TRUE(InnerGamePlayers::PlayEraseTheFears(win)) << Errors();
    ASSERT_TRUE(TickUntil([&] { return handedBack.has_value(); })) << Errors();
    EXPECT_EQ(*handedBack, win);
    EXPECT_TRUE(WaitForAnswer(*option));
    EXPECT_EQ(PatientSays(), win ? option->patientAnswer : option->alternativePatientText);
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, EraseTheFearsFromThePatient, ::testing::Bool());

}  // namespace
}  // namespace game::testing
