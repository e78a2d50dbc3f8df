// A patient whose five stages each offer one of the inner games: every option is taken, its game is
// played through the input queue, and the dialogue resumes after each hand-back with the option's
// answer (the alternative one after the lost erase-the-fears game).
#include <gtest/gtest.h>

#include "tests/modules/inner_games/inner_game_players.h"
#include "tests/modules/inner_games/inner_game_stage.h"

namespace game::testing {
namespace {

class InnerGamesTest : public InnerGameStage, public ::testing::WithParamInterface<bool> {};

TEST_P(InnerGamesTest, EachOptionsGameIsPlayedAndTheDialogueResumesWithItsAnswer) {
    const bool winErase = GetParam();
    BootAnsweringLater(R"("Cf")");
    struct Stage {
        MiniGameTypes type;
        bool (*play)();
    };
    const Stage stages[] = {{MiniGameTypes::TapOnBrain, [] { return InnerGamePlayers::PlayTapOnBrain(); }},
                            {MiniGameTypes::Hypnosis, [] { return InnerGamePlayers::PlayHypnosis(); }},
                            {MiniGameTypes::DressCode, [] { return InnerGamePlayers::PlayDressCode(); }},
                            {MiniGameTypes::MergePuzzle, [] { return InnerGamePlayers::PlayMatchIn3D(); }},
                            {MiniGameTypes::EraseTheFears, nullptr}};
    for (const Stage& stage : stages) {
        const std::string name = MiniGameTypeName(stage.type);
        const ButtonContainer* option = LaunchNext(stage.type);
        ASSERT_NE(option, nullptr) << name << "\n" << Errors();
        EXPECT_EQ(option->levelIndex, 1);
        const bool played = stage.play ? stage.play() : InnerGamePlayers::PlayEraseTheFears(winErase);
        ASSERT_TRUE(played) << name << "\n" << Errors();
        ASSERT_TRUE(WaitForAnswer(*option)) << name << "\n" << Errors();
        const bool expected = stage.type != MiniGameTypes::EraseTheFears || winErase;
        EXPECT_EQ(*handedBack, expected) << name;
        EXPECT_EQ(PatientSays(), expected ? option->patientAnswer : option->alternativePatientText) << name;
    }
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(EraseWonAndLost, InnerGamesTest, ::testing::Bool());

}  // namespace
}  // namespace game::testing
