// The patient dialogue on the real main scene, played through the touch input: five patients in a
// row with every analytics event of the dialogue and what is stored during and after a patient, and
// the finish's money and rank rules with the leaderboard on and off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_config.h"
#include "core/data/game_data_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/modules.h"
#include "engine/prefs/player_prefs.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "sdk/recorder.h"
#include "tests/core/boot/main_scene_fixture.h"
#include "tests/minigames/patientdialog/patient_player.h"
#include "tests/support/analytics_ready.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::PatientPlayer;

constexpr const char* kFivePatients = R"("Ca","Cb","Cc","Cd","Ce")";

std::string TextOf(const sdk::Parameters& parameters, const char* key) {
    const auto* value = parameters.Find(key);
    return value ? sdk::ValueText(*value) : std::string("<absent>");
}

std::vector<sdk::Record> Sent(const char* name, std::size_t from) {
    std::vector<sdk::Record> out;
    for (const auto& record : sdk::Recorder::Current().Find("app_backend", "logEvent", name))
        if (record.seq > from) out.push_back(record);
    return out;
}

std::uint64_t LastSeq() {
    const auto& records = sdk::Recorder::Current().Records();
    return records.empty() ? 0 : records.back().seq;
}

class PatientDialogSceneTest : public testing::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        RegisterPatientDialogTypes();
    }

    static PatientDialogMinigameManager* Dialog() {
        return dynamic_cast<PatientDialogMinigameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
    }
    // The patient on screen: the dialogue is the running game and shown.
    static PatientLevelManager* Level() {
        PatientDialogMinigameManager* dialog = Dialog();
        return dialog && dialog->gameObject()->activeInHierarchy() ? dialog->CurrentLevel() : nullptr;
    }
    static PatientPlayer Player() {
        return PatientPlayer([] { return Level(); });
    }
    static const GameDataClass& Data() { return *GameDataManager::GameData(); }

    // The current runtime's frames, so that a rerun in a runtime of its own plays with the same helpers.
    static void Tick(int frames = 1) { engine::Runtime::Current().Tick(frames, kFrame); }
    static bool TickUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        for (int i = 0; i < limit && !done(); ++i) Tick();
        return done();
    }

    // Plays until `levels` levels are committed (an inner game's hand-back completes a session too,
    // but commits nothing).
    bool PlayUntilStored(int levels) {
        return TickUntil([&] { return GameDataManager::CurrentLevel() >= levels; });
    }

    // Waits for a patient other than `previous` to show its prompt.
    bool WaitForPatient(std::optional<engine::ObjectId> previous = std::nullopt) {
        const bool shown = TickUntil([&] {
            PatientLevelManager* level = Level();
            return level && (!previous || level->GetInstanceID() != *previous) && level->_tapToStart &&
                   level->_tapToStart->gameObject()->activeInHierarchy();
        });
        Tick(2);  // its input surfaces listen from their first frame on
        return shown;
    }

    // An inner game that exists is handed back as won at once; one that cannot be loaded hands back
    // by itself, as lost.
    bool HandBackInnerGame() {
        return TickUntil([] {
            PatientLevelManager* level = Level();
            if (level && level->_sliderController->IsReady()) return true;
            MiniGameManager* inner = MiniGameSystemManager::CurrentMiniGameManager();
            if (inner && !Dialog() && inner->gameObject()->activeInHierarchy() && MGSBridge::Instance())
                MGSBridge::Instance()->ReturnToMainWorld(inner, true, true);
            return false;
        });
    }

    // Plays one stage: an inner-game option when `inner`, else the first option without one when
    // there is one (and the first figure choice when it opens them). `launched` names the inner game
    // the chosen option launched, "N/A" when none.
    bool PlayStage(bool inner, int rating, std::string* launched = nullptr) {
        if (!Player().WaitForOptions()) return false;
        PatientLevelManager& level = *Level();
        std::size_t pick = 0;
        for (std::size_t i = level._dialogButtonHandlers.size(); i-- > 0;)
            if (level._dialogButtonHandlers[i]->Container()->isContainingMiniGame == inner) pick = i;
        const ButtonRef option = level._dialogButtonHandlers[pick]->Container();
        if (launched)
            *launched = option->isContainingMiniGame ? MiniGameTypeName(option->miniGameType) : "N/A";
        if (!Player().Choose(pick)) return false;
        if (option->isContainingMiniGame) return HandBackInnerGame() && Player().Rate(rating);
        if (!TickUntil([] { return Player().OptionsReady() || Level()->_sliderController->IsReady(); }))
            return false;
        if (Player().OptionsReady() && !Player().Choose(0)) return false;
        return Player().Rate(rating);
    }

    // The ratings of a patient sum to `sum` over its stages: as much as allowed per stage, in order.
    static std::vector<int> RatingsFor(int stages, int sum) {
        std::vector<int> ratings;
        for (int i = 0; i < stages; ++i) {
            const int r = std::min(10, sum);
            ratings.push_back(r);
            sum -= r;
        }
        return ratings;
    }
};

struct Patient {
    const char* id;
    int stages;
    int sum;
    Decision decision;
    bool right;
};

TEST_F(PatientDialogSceneTest, FivePatientsInARowReportEveryStageTheClassificationAndTheLeaderboard) {
    // Bands: Ca 0-9/10-18/19-30; the others are read from their panels.
    const std::vector<Patient> patients = {{"Ca", 3, 4, Decision::Sane, true},
                                           {"Cb", 4, 15, Decision::Sane, false},
                                           {"Cc", 3, 12, Decision::Pill, true},
                                           {"Cd", 4, 25, Decision::Asylum, true},
                                           {"Ce", 3, 0, Decision::Sane, true}};
    BootAnsweringLater(kFivePatients);
    std::optional<engine::ObjectId> previous;
    for (std::size_t p = 0; p < patients.size(); ++p) {
        const Patient& patient = patients[p];
        SCOPED_TRACE(patient.id);
        ASSERT_TRUE(WaitForPatient(previous));
        PatientLevelManager* level = Level();
        previous = level->GetInstanceID();
        const std::uint64_t from = LastSeq();
        const int rankBefore = Data().CurrentLeaderboardRank();
        const int moneyBefore = GameDataManager::Score();
        EXPECT_EQ(LevelIDName(LevelManager::Session().CurrentLevelID()), patient.id);
        EXPECT_EQ(level->LeaderboardManager->IsTopThreeChanging(), GameDataManager::CurrentLevel() % 2 == 0);
        EXPECT_EQ(level->_tapToStart->_text->text(), "TAP TO START \nTHERAPY!");

        const std::vector<int> ratings = RatingsFor(patient.stages, patient.sum);
        std::vector<std::string> launched(static_cast<std::size_t>(patient.stages));
        ASSERT_TRUE(Player().Start());
        int storedCarry = -1;  // beside the last stored rating; a fourth stage's is not stored
        for (int s = 0; s < patient.stages; ++s) {
            SCOPED_TRACE(s + 1);
            // The first patient's first stage launches its inner game: the option not taken is carried.
            const bool inner = p == 0 && s == 0;
            ASSERT_TRUE(PlayStage(inner, ratings[static_cast<std::size_t>(s)],
                                  &launched[static_cast<std::size_t>(s)]));
            ASSERT_TRUE(TickUntil([&] { return Level() && Level()->GetCurrentStageIndex() == s + 2; }));
            if (s < 3) {
                EXPECT_EQ(PatientDialogMinigameManager::GetStageKeys(),
                          std::vector<int>(ratings.begin(), ratings.begin() + s + 1));
                storedCarry = Data().ButtonTransform();
            }
            if (inner) {
                EXPECT_EQ(launched[0], "BrainRope");
                EXPECT_EQ(Data().ButtonTransform(), 0);
            }
        }
        const auto& edges = level->_decisionStageController->_decisionEdges;
        EXPECT_EQ(DecisionStageController::Judge(edges, patient.sum, patient.decision), patient.right);
        ASSERT_TRUE(Player().Classify(patient.decision));
        ASSERT_TRUE(PlayUntilStored(static_cast<int>(p) + 1));

        const auto stages = Sent("GD_StageComplete", from);
        ASSERT_EQ(stages.size(), static_cast<std::size_t>(patient.stages) + 1);
        for (int s = 0; s < patient.stages; ++s) {
            const sdk::Parameters& params = stages[static_cast<std::size_t>(s)].params;
            EXPECT_EQ(TextOf(params, "StageIndex"), std::to_string(s + 1));
            EXPECT_EQ(TextOf(params, "Stage_Slider_Result"),
                      std::to_string(ratings[static_cast<std::size_t>(s)]));
            EXPECT_EQ(TextOf(params, "Contained_Minigame_Type"), launched[static_cast<std::size_t>(s)]);
        }
        const sdk::Parameters& last = stages.back().params;
        EXPECT_EQ(TextOf(last, "StageIndex"), std::to_string(patient.stages + 1));
        EXPECT_FALSE(last.Contains("Stage_Slider_Result"));
        const auto decisions = Sent("UI_Button_MentalDecision", from);
        ASSERT_EQ(decisions.size(), 1u);
        EXPECT_EQ(TextOf(decisions[0].params, "Decision"), DecisionName(patient.decision));
        const auto closed = Sent("GD_Leaderboard_Closed", from);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(TextOf(closed[0].params, "CurrentPlayerRank"), std::to_string(rankBefore));
        const auto completes = Sent("GD_LevelComplete", from);
        ASSERT_EQ(completes.size(), 1u);
        EXPECT_EQ(TextOf(completes[0].params, "TotalPointsEarned"), std::to_string(patient.sum));
        EXPECT_EQ(TextOf(completes[0].params, "IsSuccess"), "True");

        // After the patient: the stage results are reset, the carry is left as it was stored.
        EXPECT_TRUE(PatientDialogMinigameManager::GetStageKeys().empty());
        EXPECT_EQ(Data().ButtonTransform(), storedCarry);
        const int change = 50;
        EXPECT_EQ(Data().CurrentLeaderboardRank(), rankBefore + (patient.right ? -change : change));
        EXPECT_EQ(GameDataManager::Score(), moneyBefore + (patient.right ? change : 0));
    }
    EXPECT_EQ(GameDataManager::CurrentLevel(), 5);
}

TEST_F(PatientDialogSceneTest, APatientStoppedMidwayIsResumedAtItsStoredStage) {
    // What a session stopped after two rated stages of the first patient left in the store.
    engine::PlayerPrefs::SetInt(GameDataBase::STAGEKEY1, 3);
    engine::PlayerPrefs::SetInt(GameDataBase::STAGEKEY2, 4);
    engine::PlayerPrefs::SetInt(GameDataBase::BUTTONTRANSFORMKEY, 1);
    BootAnsweringLater(kFivePatients);
    ASSERT_TRUE(WaitForPatient());
    PatientLevelManager* level = Level();
    EXPECT_EQ(level->_tapToStart->_text->text(), "TAP TO CONTINUE \nTHERAPY!");
    EXPECT_EQ(level->_progressBehaviour->BarsLeft(), 2);
    ASSERT_TRUE(Player().Start());
    ASSERT_TRUE(Player().WaitForOptions());
    EXPECT_EQ(level->GetCurrentStageIndex(), 3);
    EXPECT_EQ(level->_dialogButtonHandlers[0]->Container()->buttonText, "Watch the pendulum.");
    EXPECT_EQ(Sent("GD_StageComplete", 0).size(), 0u);
}

struct FinishCase {
    const char* name;
    bool leaderboard;
    bool right;
    int money;
    int moneyChange;
    int rankChange;
    int storedRank = 0;  // 0: the rank a fresh install draws
    int rankAfter = 0;   // after a stored rank: the rank stored at the end
};

class PatientFinishTest : public PatientDialogSceneTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(PatientFinishTest, TheFinishPaysAndMovesTheRankOnlyWithTheLeaderboard) {
    const FinishCase& c = GetParam();
    engine::PlayerPrefs::SetInt(GameDataBase::SCOREKEY, c.money);
    if (c.storedRank != 0) engine::PlayerPrefs::SetInt(GameDataClass::CURRENTRANK, c.storedRank);
    GameConfig::SetLeaderboardActive(c.leaderboard);
    BootAnsweringLater(R"("Ca")");
    ASSERT_TRUE(WaitForPatient());
    const int rankBefore = Data().CurrentLeaderboardRank();
    ASSERT_TRUE(Player().Start());
    for (int s = 0; s < 3; ++s) ASSERT_TRUE(PlayStage(false, 2));
    const std::uint64_t from = LastSeq();
    // A sum of 6 is sane.
    ASSERT_TRUE(Player().Classify(c.right ? Decision::Sane : Decision::Pill));
    ASSERT_TRUE(PlayUntilStored(1));
    EXPECT_EQ(GameDataManager::Score(), c.money + c.moneyChange);
    EXPECT_EQ(Data().CurrentLeaderboardRank(), c.storedRank != 0 ? c.rankAfter : rankBefore + c.rankChange);
    EXPECT_EQ(Sent("GD_Leaderboard_Closed", from).size(), c.leaderboard ? 1u : 0u);
    const auto completes = Sent("GD_LevelComplete", from);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(TextOf(completes[0].params, "IsSuccess"), "True");
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, PatientFinishTest,
    ::testing::Values(FinishCase{"RightPays", true, true, 0, 50, -50},
                      FinishCase{"WrongWith151Costs50", true, false, 151, -50, 50},
                      FinishCase{"WrongWith150CostsNothing", true, false, 150, 0, 50},
                      FinishCase{"LeaderboardOffRight", false, true, 0, 0, 0},
                      FinishCase{"LeaderboardOffWrong", false, false, 200, 0, 0},
                      // A rank is at least 1, also after a stored rank below it.
                      FinishCase{"RightNearTheTopStopsAtOne", true, true, 0, 50, 0, 30, 1},
                      FinishCase{"RightAtTheTopStaysThere", true, true, 0, 50, 0, 1, 1},
                      FinishCase{"WrongFarBelowOneComesBackToOne", true, false, 0, 0, 0, -1894, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- killed at a moment of a patient, and rerun on what the kill left stored ----------------------

// The first run plays on a prefs file; a kill at a moment is a copy of the file (and its write-ahead
// log) as it is then, since every write is in the file once its call returned. The rerun is a fresh
// runtime booted on that copy.
class KilledPatientTest : public PatientDialogSceneTest {
  protected:
    void SetUp() override {
        PatientDialogSceneTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "killed-patient-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "run");
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(dir / "run" / engine::kPrefsFileName));
    }
    void TearDown() override {
        rerun.reset();
        PatientDialogSceneTest::TearDown();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    void Kill() {
        const fs::path run = dir / "run";
        fs::create_directories(dir / "killed");
        for (const char* side : {"", "-wal"}) {
            const fs::path file = run / (std::string(engine::kPrefsFileName) + side);
            if (fs::exists(file))
                fs::copy_file(file, dir / "killed" / file.filename(), fs::copy_options::overwrite_existing);
        }
    }

    // Boots the game again, in a runtime of its own, on what the kill left.
    void Rerun(std::string levelOrder) {
        rerun = std::make_unique<engine::Runtime>();
        engine::InstallModules();
        RegisterMainSceneTypes();
        RegisterTestMiniGameTypes();
        RegisterTestMicroGameTypes();
        RegisterPatientDialogTypes();
        engine::AssetCatalog::RegisterScenes();
        engine::testing::AnalyticsReady();
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(dir / "killed" / engine::kPrefsFileName));
        BootAnsweringLater(std::move(levelOrder));
    }

    // Plays the patient on screen from its first press: every stage left with the rating, then the
    // classification.
    bool PlayToTheEnd(int rating, Decision decision) {
        if (!WaitForPatient() || !Player().Start()) return false;
        while (!Player().ClassificationReady()) {
            if (!TickUntil([] { return Player().OptionsReady() || Player().ClassificationReady(); }))
                return false;
            if (Player().OptionsReady() && !PlayStage(false, rating)) return false;
        }
        return Player().Classify(decision);
    }

    fs::path dir;
    std::unique_ptr<engine::Runtime> rerun;
};

struct EndMoment {
    const char* name;
    // Whether the first run has reached the moment, asked after each frame from the classification on.
    std::function<bool(const std::vector<bool>& deactivated)> reached;
};

class KilledAtThePatientsEndTest : public KilledPatientTest,
                                   public ::testing::WithParamInterface<EndMoment> {};

TEST_P(KilledAtThePatientsEndTest, TheRerunMovesTheRankOnceWithItsLevel) {
    engine::PlayerPrefs::SetInt(GameDataClass::CURRENTRANK, 5000);
    BootAnsweringLater(R"("Ca")");
    ASSERT_TRUE(WaitForPatient());
    std::vector<bool> deactivated;
    Dialog()->BeforeDeactivateFinished.Subscribe([&](bool) { deactivated.push_back(true); }, Dialog());
    ASSERT_TRUE(Player().Start());
    for (int s = 0; s < 3; ++s) ASSERT_TRUE(PlayStage(false, 2));
    // A sum of 6 is sane: the rank moves up by 50 and 50 are paid.
    ASSERT_TRUE(Player().Classify(Decision::Sane));
    ASSERT_TRUE(TickUntil([&] { return GetParam().reached(deactivated); }));
    ASSERT_EQ(GameDataManager::CurrentLevel(), 0) << "the moment came after the level's commit";
    Kill();
    const auto closed = Sent("GD_Leaderboard_Closed", 0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(TextOf(closed[0].params, "CurrentPlayerRank"), "5000");

    Rerun(R"("Ca")");
    ASSERT_TRUE(PlayToTheEnd(2, Decision::Sane));
    ASSERT_TRUE(PlayUntilStored(1));
    EXPECT_EQ(Data().CurrentLeaderboardRank(), 4950);
    EXPECT_EQ(GameDataManager::Score(), 50);
    const auto rerunClosed = Sent("GD_Leaderboard_Closed", 0);
    ASSERT_EQ(rerunClosed.size(), 1u);
    EXPECT_EQ(TextOf(rerunClosed[0].params, "CurrentPlayerRank"), "5000");
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledAtThePatientsEndTest,
                         ::testing::Values(EndMoment{"WhenTheBoardHasClosed",
                                                     [](const std::vector<bool>&) {
                                                         return !Sent("GD_Leaderboard_Closed", 0).empty();
                                                     }},
                                           EndMoment{"WhenThePatientIsPutAway",
                                                     [](const std::vector<bool>& deactivated) {
                                                         return !deactivated.empty();
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StageMoment {
    const char* name;
    std::vector<std::size_t> options;  // taken in Cb's stages, in order (a figure choice takes figure 0)
    std::function<bool(PatientLevelManager&)> reached;  // asked after each frame of the last rating
    int resumedStage;
    const char* offered;  // the resumed stage's first option, as it was before the kill
};

class KilledWhileRatingTest : public KilledPatientTest, public ::testing::WithParamInterface<StageMoment> {
  protected:
    // Takes option `index`, plays its inner game or its first figure, and lifts the finger on the
    // slider at `rating`.
    bool ChooseAndRelease(std::size_t index, int rating) {
        if (!Player().Choose(index)) return false;
        const bool inner = Level()->LastButtonContainer()->isContainingMiniGame;
        if (inner && !HandBackInnerGame()) return false;
        if (!TickUntil([] { return Player().OptionsReady() || Level()->_sliderController->IsReady(); }))
            return false;
        if (Player().OptionsReady() && !Player().Choose(0)) return false;
        return Player().DragTo(rating);
    }
};

TEST_P(KilledWhileRatingTest, TheResumedStageOffersWhatItOfferedBeforeTheKill) {
    const StageMoment& c = GetParam();
    BootAnsweringLater(R"("Cb")");
    ASSERT_TRUE(WaitForPatient());
    ASSERT_TRUE(Player().Start());
    for (std::size_t i = 0; i + 1 < c.options.size(); ++i) {
        ASSERT_TRUE(ChooseAndRelease(c.options[i], 1));
        ASSERT_TRUE(TickUntil([&] { return Level()->GetCurrentStageIndex() == static_cast<int>(i) + 2; }));
    }
    ASSERT_TRUE(Player().WaitForOptions());
    ASSERT_EQ(Level()->GetCurrentStageIndex(), c.resumedStage);
    ASSERT_EQ(Level()->_dialogButtonHandlers[0]->Container()->buttonText, c.offered);
    ASSERT_TRUE(ChooseAndRelease(c.options.back(), 1));
    ASSERT_TRUE(TickUntil([&] { return c.reached(*Level()); }));
    Kill();

    Rerun(R"("Cb")");
    ASSERT_TRUE(WaitForPatient());
    ASSERT_TRUE(Player().Start());
    ASSERT_TRUE(Player().WaitForOptions());
    EXPECT_EQ(Level()->GetCurrentStageIndex(), c.resumedStage);
    EXPECT_EQ(Level()->_dialogButtonHandlers[0]->Container()->buttonText, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledWhileRatingTest,
    ::testing::Values(
        // Stage 2's inner game carries its figure option on; the rating is confirmed but not stored.
        StageMoment{"AfterTheConfirmationBeforeTheRatingIsStored",
                    {0, 1},
                    [](PatientLevelManager& level) {
                        return level.StageResults().size() == 2 &&
                               PatientDialogMinigameManager::GetStageKeys().size() == 1;
                    },
                    2,
                    "Show me your window."},
        // Stage 3 carries its second option into stage 4, whose plain answer carries nothing and whose
        // rating is never stored.
        StageMoment{"AfterTheFourthStagesRating",
                    {0, 0, 0, 1},
                    [](PatientLevelManager& level) { return level.GetCurrentStageIndex() == 5; },
                    4,
                    "Let's find what your heart is hiding."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
