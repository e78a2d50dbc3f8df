// One patient on its content template, outside the main scene (so an inner game's option is answered
// as a lost one, as when the game cannot be loaded): new and restored starts, stage reports and what
// is stored, carrying, the balloon, the slider's confirmation, the classification and the finish.
#include "minigames/patientdialog/patient_level_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/boot/main_scene_types.h"
#include "core/data/game_data_manager.h"
#include "engine/assets/catalog.h"
#include "engine/assets/template.h"
#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"
#include "sdk/recorder.h"
#include "tests/minigames/patientdialog/patient_player.h"
#include "tests/support/analytics_ready.h"
#include "tests/support/headless_runtime.h"

namespace game {
namespace {

using testing::PatientPlayer;

// One OnStageCompleted event as a test sees it. The event's leading bool is dropped, so no test
// here can check it through this record.
struct Report {
    int stage = 0;
    AnalyticsParameters parameters;
};

// Gives the parameter as text, so a number and a string are compared the same way. A key that was
// not sent yields "<absent>", which shows up in the failure message instead of a null being
// dereferenced.
std::string TextOf(const AnalyticsParameters& parameters, const char* key) {
    const auto* value = parameters.Find(key);
    if (!value) return "<absent>";
    return sdk::ValueText(*value);
}

// Shared fixture. A test optionally calls Store, then Place, then drives the patient through
// Player() or calls its parts directly, and reads the outcome from reports, finished, the store
// and the log.
class PatientTest : public engine::testing::HeadlessRuntime {
  protected:
    PatientTest() { engine::testing::AnalyticsReady(); }

    void SetUp() override {
        RegisterMainSceneTypes();
        RegisterPatientDialogTypes();
        // Taps and drags are aimed at screen points, some only one pixel apart, so the resolution
        // is fixed before a patient is placed.
        engine::Screen::SetResolution(1080, 1920, true);
        // Store writes and Data() reads through GameDataManager's static functions, so the manager
        // has to exist and be initialized before either is used.
        engine::GameObject::Create("Data")->AddComponent<GameDataManager>()->Initialize();
    }

    // Stores the ratings and the carried option as a session stopped mid-patient left them.
    static void Store(const std::vector<int>& ratings, int carried) {
        // Stage keys count from 1 while the vector counts from 0: {4, 6} writes 4 for stage 1 and
        // 6 for stage 2, and leaves stage 3 as it was. An empty vector writes no rating at all.
        for (std::size_t i = 0; i < ratings.size(); ++i)
            GameDataManager::SetStageKeys(static_cast<int>(i) + 1, ratings[i]);
        // The index counts from 0 among the options of the last rated stage; -1 means that nothing
        // is carried.
        GameDataManager::SetButtonTransformKey(carried);
    }

    // Places the patient and starts it with the stored ratings, as the dialogue does.
    PatientLevelManager* Place(const std::string& id) {
        // Waits for the load, so the template is there to instantiate on the next lines without
        // ticking frames.
        auto patient =
            engine::Addressables::LoadAssetAsync<engine::Template>("Patients/" + id).WaitForCompletion();
        EXPECT_TRUE(patient);
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded by EXPECT and answered with null. The caller's ASSERT_NE then ends the test
        // before level is dereferenced.
        if (!patient) return nullptr;
        level = patient->Instantiate<PatientLevelManager>();
        EXPECT_NE(level, nullptr);
        if (!level) return nullptr;
        // Subscribed before Init, so that a report sent while the patient is being restored would
        // also land in reports. RestoredPatientTest relies on this when it expects none.
        level->OnStageCompleted.Subscribe([this](bool, int stage, const AnalyticsParameters& p) {
            reports.push_back({stage, p});
        });
        level->OnFinished.Subscribe([this](bool isWin, int total) { finished.push_back({isWin, total}); });
        Tick();  // its input surfaces listen from their first frame on
        // The ratings are read back from the store at this point, so Store has to be called before
        // Place; ratings stored later would not reach this Init call.
        level->Init(PatientDialogMinigameManager::GetStageKeys());
        return level;
    }

    PatientPlayer Player() {
        // The player gets a function rather than the pointer, so level is read when the player
        // asks for it. Each call builds a new player, which is why tests can use Player() inline.
        return PatientPlayer([this] { return level; });
    }
    PatientBehaviour& Patient() { return *level->_patientBehaviour; }
    std::string Balloon() { return Patient()._textBubble->text; }
    bool PatientIn(const char* state) { return Patient()._animator->IsInState(state); }
    static const GameDataClass& Data() { return *GameDataManager::GameData(); }
    // Numbers start at 1, like the stage numbers in reports, whereas the options within a stage
    // count from 0. The result is dereferenced unchecked, so the stage must exist on the placed
    // patient.
    Stage& StageNo(int n) { return *level->_stageContainer->GetStage(n); }

    // Null until Place succeeds. The helpers above dereference it without a check, so they may be
    // used only after a successful Place.
    PatientLevelManager* level = nullptr;
    std::vector<Report> reports;
    std::vector<std::pair<bool, int>> finished;
};

// --- new and restored patients ---------------------------------------------------------------------

struct RestoreCase {
    // A stored session and the start it must lead to. On this patient the four bars stand for
    // three stages and the classification, so two stored ratings leave 4 - 2 = 2 bars and a green
    // line of two steps.
    const char* name;
    std::vector<int> stored;
    int carried;
    const char* prompt;
    int barsLeft;
    int lineSteps;
    int stageAfterPress;       // the running stage's number after the first press
    const char* stage3Option;  // the first option that stage 3 offers, when stage 3 is the next one
};

class RestoredPatientTest : public PatientTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoredPatientTest, ThePromptBarsAndCarryComeFromTheStoreAndTheFirstPressReportsNothing) {
    const RestoreCase& c = GetParam();
    Store(c.stored, c.carried);
    ASSERT_NE(Place("Ca"), nullptr);
    // Everything up to the press is checked without one: the restored state has to be visible
    // while the start prompt is still up.
    EXPECT_EQ(level->_tapToStart->_text->text(), c.prompt);
    EXPECT_TRUE(level->_tapToStart->gameObject()->activeSelf());
    auto& progress = *level->_progressBehaviour;
    EXPECT_EQ(progress.BarsLeft(), c.barsLeft);
    EXPECT_NEAR(progress._greenProgressLine->fillAmount(), c.lineSteps * progress._greenLineOneProgressAmount,
                1e-4);
    // Null for the case where stage 3 is already rated, as its options are no longer offered.
    if (c.stage3Option) {
        ASSERT_FALSE(StageNo(3).options.empty());
        EXPECT_EQ(StageNo(3).options[0]->buttonText, c.stage3Option);
    }

    ASSERT_TRUE(Player().Start());
    Tick(2);
    // Ratings restored from the store belong to stages finished in an earlier session, so resuming
    // must not send them again.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(level->GetCurrentStageIndex(), c.stageAfterPress);
    // This patient has three stages, so number 4 means that no options follow and the
    // classification panel opens instead.
    if (c.stageAfterPress > 3) {
        EXPECT_TRUE(Player().TickUntil([&] { return Player().ClassificationReady(); }));
    } else {
        ASSERT_TRUE(Player().WaitForOptions());
        EXPECT_EQ(Balloon(), StageNo(c.stageAfterPress).PatientIssue);
    }
}

// The middle four cases store the same ratings and differ only in the carried index. Index 0 or 1
// puts that option of stage 2 first in stage 3; -1 and the out-of-range 2 both leave stage 3 its
// own first option, "Give one plant away."
INSTANTIATE_TEST_SUITE_P(
    Starts, RestoredPatientTest,
    ::testing::Values(
        RestoreCase{"New", {}, -1, "TAP TO START \nTHERAPY!", 4, 0, 1, "Give one plant away."},
        // Stage 2 offered the figure option and the pendulum; the stored index names the one carried.
        RestoreCase{"TwoRatedCarryingTheSecond",
                    {4, 6},
                    1,
                    "TAP TO CONTINUE \nTHERAPY!",
                    2,
                    2,
                    3,
                    "Watch the pendulum."},
        RestoreCase{"TwoRatedCarryingTheFirst",
                    {4, 6},
                    0,
                    "TAP TO CONTINUE \nTHERAPY!",
                    2,
                    2,
                    3,
                    "Draw me the fern."},
        RestoreCase{"TwoRatedCarryingNothing",
                    {4, 6},
                    -1,
                    "TAP TO CONTINUE \nTHERAPY!",
                    2,
                    2,
                    3,
                    "Give one plant away."},
        RestoreCase{"TwoRatedWithAnIndexNeverStored",
                    {4, 6},
                    2,
                    "TAP TO CONTINUE \nTHERAPY!",
                    2,
                    2,
                    3,
                    "Give one plant away."},
        RestoreCase{"EveryStageRated", {1, 2, 3}, -1, "TAP TO CONTINUE \nTHERAPY!", 1, 3, 4, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure option does not lead straight to an answer: choosing it swaps the buttons for a second
// set of choices. After a restore the patient stands at stage 3, yet that set must come from stage
// 2, where the option was first offered.
TEST_F(PatientTest, ACarriedFigureOptionOpensTheFigureChoicesOfTheStageItCameFrom) {
    Store({4, 6}, 0);
    ASSERT_NE(Place("Ca"), nullptr);
    const auto figures = StageNo(2).manipulateInfo.shared;
    ASSERT_TRUE(Player().Start());
    ASSERT_TRUE(Player().Choose(0));
    ASSERT_TRUE(Player().WaitForOptions());
    // Compared by identity, not by text: the buttons must hold the very containers listed in stage
    // 2.
    EXPECT_EQ(level->_dialogButtonHandlers[0]->Container(), figures[0]);
    EXPECT_EQ(level->_dialogButtonHandlers[1]->Container(), figures[1]);
    // The stage's own option list is switched to the figures as well, not just what the buttons
    // show.
    EXPECT_EQ(StageNo(3).options[0], figures[0]);
}

TEST_F(PatientTest, AFigureOptionCarriedTwiceKeepsTheFiguresItWasCarriedWith) {
    ASSERT_NE(Place("Cb"), nullptr);
    // Taken before any stage is played, so the final check compares against the figures as they
    // were at the start.
    const auto figures = StageNo(2).manipulateInfo.shared;
    ASSERT_EQ(figures.size(), 2u);
    // Makes the test meaningful: with nothing of its own in stage 3, the figures seen at the end
    // can only have travelled with the option.
    ASSERT_TRUE(StageNo(3).manipulateInfo.shared.empty());  // stage 3 has no figures of its own
    ASSERT_TRUE(Player().Start());
    // The arguments are the option's index and the rating to give. Index 1 is chosen in stages 2
    // and 3 so that the option at index 0 is the one not taken and moves on.
    ASSERT_TRUE(Player().PlayStage(0, 1));
    // Stage 2's inner game carries its figure option into stage 3, whose inner game carries it on.
    ASSERT_TRUE(Player().PlayStage(1, 2));
    ASSERT_EQ(StageNo(3).options[0]->buttonText, "Show me your window.");
    ASSERT_TRUE(Player().PlayStage(1, 3));
    ASSERT_EQ(level->GetCurrentStageIndex(), 4);
    ASSERT_EQ(StageNo(4).options[0]->buttonText, "Show me your window.");

    ASSERT_TRUE(Player().Choose(0));
    ASSERT_TRUE(Player().WaitForOptions());
    // Only the texts are compared, so this check would also accept equal copies of the figures.
    EXPECT_EQ(level->_dialogButtonHandlers[0]->Container()->buttonText, figures[0]->buttonText);
    EXPECT_EQ(level->_dialogButtonHandlers[1]->Container()->buttonText, figures[1]->buttonText);
}

// --- stage reports, what is stored and what is carried ---------------------------------------------

struct ReportCase {
    // What choosing one option of stage 1 must leave behind. A plain answer reports "N/A" twice
    // and carries nothing (-1); an option with an inner game reports its type and level and
    // carries option 0, the first one not taken.
    const char* name;
    std::size_t option;  // of stage 1 of the first patient
    const char* type;
    const char* levelIndex;
    int storedCarry;
    const char* stage2First;  // stage 2's first option afterwards
    bool lostInnerGame;       // the patient answered after an inner game that could not be loaded
};

class StageReportTest : public PatientTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(StageReportTest, ARatedStageIsReportedStoredAndCarriesTheFirstOptionNotTaken) {
    const ReportCase& c = GetParam();
    ASSERT_NE(Place("Ca"), nullptr);
    const ButtonRef chosen = StageNo(1).options[c.option];
    ASSERT_TRUE(Player().Start());
    ASSERT_TRUE(Player().Choose(c.option));
    ASSERT_TRUE(Player().WaitForSlider());
    // The balloon is read while the slider is open, when the answer has been given but the stage
    // is not yet rated. A lost inner game must show the alternative text instead of the normal
    // answer.
    EXPECT_EQ(Balloon(), c.lostInnerGame ? chosen->alternativePatientText : chosen->patientAnswer);
    // Checked in both directions: the error must be logged for the inner-game option and must not
    // appear for the plain one.
    EXPECT_EQ(log().Contains(engine::LogType::Error, "no inner-game bridge"), c.lostInnerGame);
    ASSERT_TRUE(Player().Rate(7));

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].stage, 1);
    EXPECT_EQ(TextOf(reports[0].parameters, "Contained_Minigame_Type"), c.type);
    EXPECT_EQ(TextOf(reports[0].parameters, "Contained_Minigame_Level"), c.levelIndex);
    EXPECT_EQ(TextOf(reports[0].parameters, "Stage_Slider_Result"), "7");
    EXPECT_EQ(Data().FirstStage(), 7);
    // Rating stage 1 must write that stage's key alone; -1 is the value of a stage not rated yet.
    EXPECT_EQ(Data().SecondStage(), -1);
    EXPECT_EQ(Data().ButtonTransform(), c.storedCarry);
    // For the inner-game case this is stage 1's option 0, now in first place of stage 2. For the
    // plain case it is stage 2's own first option, untouched.
    EXPECT_EQ(StageNo(2).options[0]->buttonText, c.stage2First);
    EXPECT_EQ(level->GetCurrentStageIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Options, StageReportTest,
    ::testing::Values(ReportCase{"PlainAnswer", 0, "N/A", "N/A", -1, "Draw me the fern.", false},
                      ReportCase{"InnerGame", 1, "BrainRope", "0", 0, "What do they say?", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientTest, ACarriedOptionTakesTheAnswerOfTheOptionItReplacesUnlessItKeepsItsOwn) {
    ASSERT_NE(Place("Ca"), nullptr);
    for (bool keepsOwn : {true, false}) {
        SCOPED_TRACE(keepsOwn);
        // A copy, so that editing the texts does not change stage 1's own option, which the second
        // pass copies again.
        auto carried = std::make_shared<ButtonContainer>(*StageNo(1).options[0]);
        carried->shouldManipulatePatientAnswer = keepsOwn;
        carried->patientAnswer = "own answer";
        carried->patientSprite = {"own picture"};
        auto replaced = std::make_shared<ButtonContainer>();
        replaced->patientAnswer = "replaced answer";
        replaced->patientSprite = {"replaced picture"};
        // Put in place anew on each pass, because the first pass leaves the carried option in this
        // slot and there would be no replaced answer to take over.
        StageNo(2).options[0] = replaced;
        // The number is that of the stage being left, so 1 changes the options of stage 2. With
        // keepsOwn false the carried text goes from "own answer" to "replaced answer"; with true
        // it stays.
        level->_stageContainer->SetNextStageButtons(1, carried);
        EXPECT_EQ(StageNo(2).options[0], carried);
        EXPECT_EQ(carried->patientAnswer, keepsOwn ? "own answer" : "replaced answer");
        EXPECT_EQ(carried->patientSprite.address, "own picture");  // only the text is taken over
    }
}

TEST_F(PatientTest, AFourthStageIsReportedButNotStoredSoARestartResumesThere) {
    Store({2, 3, 4}, -1);
    ASSERT_NE(Place("Cb"), nullptr);
    ASSERT_TRUE(Player().Start());
    // Three stored ratings end the stages of the first patient, but this one has a fourth, so it
    // resumes there and not at the classification.
    ASSERT_EQ(level->GetCurrentStageIndex(), 4);
    ASSERT_TRUE(Player().PlayStage(0, 5));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].stage, 4);
    EXPECT_EQ(TextOf(reports[0].parameters, "Stage_Slider_Result"), "5");
    // The 5 given to stage 4 must not show up here: the keys stay those of stages 1 to 3, which is
    // what a new start would be given.
    EXPECT_EQ(PatientDialogMinigameManager::GetStageKeys(), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(Player().TickUntil([&] { return Player().ClassificationReady(); }));
}

TEST_F(PatientTest, TwoOptionsPressedInOnePressCycleDispatchOneChoice) {
    ASSERT_NE(Place("Ca"), nullptr);
    ASSERT_TRUE(Player().Start());
    ASSERT_TRUE(Player().WaitForOptions());
    // Kept from before the taps, since it is compared with the last choice after the buttons have
    // been used.
    const ButtonRef first = level->_dialogButtonHandlers[0]->Container();
    // The second finger lands after the first has lifted, while the first button still pulses.
    ASSERT_TRUE(PatientPlayer::TapButton(*level->_dialogButtonHandlers[0]));
    ASSERT_TRUE(PatientPlayer::TapButton(*level->_dialogButtonHandlers[1]));
    ASSERT_TRUE(Player().WaitForSlider());
    // Gives a wrongly accepted second choice time to take effect; otherwise the negative checks
    // below could pass too early.
    Tick(30);
    EXPECT_EQ(level->LastButtonContainer(), first);
    EXPECT_FALSE(StageNo(1).options[1]->IsSelected);
    EXPECT_EQ(Balloon(), first->patientAnswer);
    // The second option is the one with an inner game, so dispatching it would have left this
    // error in the log.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "no inner-game bridge"));
}

// --- the balloon and the answers -------------------------------------------------------------------

struct BalloonCase {
    // The two keys are the target weights of the balloon's blend shapes 0 and 1. Only when both
    // are -1 is the shape left alone and the text shown at once; otherwise the text waits for the
    // reshape.
    const char* name;
    float key1, key2;
    bool shownAtOnce;
};

class BalloonTest : public PatientTest, public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(BalloonTest, OnlyBothKeysMinusOneKeepTheBalloonsShape) {
    const BalloonCase& c = GetParam();
    ASSERT_NE(Place("Ca"), nullptr);
    auto& mesh = *Patient()._balloonSkinnedMesh;
    // Weight 3 differs from every key in the cases, so a shape that was kept can be told from one
    // that was moved.
    mesh.SetBlendShapeWeight(0, 3);
    mesh.SetBlendShapeWeight(1, 3);
    Patient().SetText("Hello", c.key1, c.key2);
    EXPECT_EQ(Balloon() == "Hello", c.shownAtOnce);
    Tick(6);  // 0.1 s: a reshape is not finished yet
    EXPECT_EQ(Balloon() == "Hello", c.shownAtOnce);
    // Twelve ticks in all, 0.2 s, by which time the reshape must be over and the text shown.
    Tick(6);
    EXPECT_EQ(Balloon(), "Hello");
    EXPECT_TRUE(Patient()._textBubble->gameObject()->activeSelf());
    EXPECT_FALSE(Patient()._spriteBubble->gameObject()->activeSelf());
    // A single -1 is an ordinary target: in the case with keys -1 and 5 the weights must end at
    // exactly -1 and 5.
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), c.shownAtOnce ? 3 : c.key1);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(1), c.shownAtOnce ? 3 : c.key2);
}

INSTANTIATE_TEST_SUITE_P(Keys, BalloonTest,
                         ::testing::Values(BalloonCase{"BothMinusOne", -1, -1, true},
                                           BalloonCase{"Defaults", 14, 0, false},
                                           BalloonCase{"OneMinusOne", -1, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Flags of a hand-made option and the result of its inner game. The alternative is expected only
// when miniGame and alternative are true and success is false; text picks between the balloon and
// the picture.
struct AnswerCase {
    const char* name;
    bool miniGame;
    bool alternative;
    bool text;
    bool success;
    const char* shown;  // "answer", "alternative", "answer picture" or "alternative picture"
};

class AnswerTest : public PatientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, OnlyALostInnerGameWithAnAlternativeGivesTheAlternative) {
    const AnswerCase& c = GetParam();
    ASSERT_NE(Place("Ca"), nullptr);
    auto option = std::make_shared<ButtonContainer>();
    option->isContainingMiniGame = c.miniGame;
    option->isPatientHaveAlternativeAnswer = c.alternative;
    option->isPatientText = c.text;
    option->patientAnswer = "answer";
    option->alternativePatientText = "alternative";
    option->patientSprite = {"answer picture"};
    option->alternativePatientSprite = {"alternative picture"};
    bool answered = false;
    // The answer is finished later, not inside this call, so the callback sets a flag and the test
    // ticks until it is set.
    Patient().OnInteraction(
        option, [&] { answered = true; }, c.success);
    ASSERT_TRUE(PatientPlayer::TickUntil([&] { return answered; }, 300));
    EXPECT_EQ(c.text ? Balloon() : Patient().ShownPicture().address, c.shown);
    // The animation follows the kind of answer, not which answer was picked: text is talked, a
    // picture is drawn.
    EXPECT_TRUE(PatientIn(c.text ? "Talk" : "Draw"));
}

// The last two cases pass success as false without an inner game. The result must then be ignored,
// so the normal answer is expected although an alternative exists.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(AnswerCase{"LostTextWithAlternative", true, true, true, false, "alternative"},
                      AnswerCase{"LostPictureWithAlternative", true, true, false, false,
                                 "alternative picture"},
                      AnswerCase{"LostWithoutAlternative", true, false, true, false, "answer"},
                      AnswerCase{"WonWithAlternative", true, true, true, true, "answer"},
                      AnswerCase{"NoInnerGameAskedAsLost", false, true, true, false, "answer"},
                      AnswerCase{"NoInnerGamePicture", false, true, false, false, "answer picture"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the slider ------------------------------------------------------------------------------------

TEST_F(PatientTest, TheSliderConfirmsOnlyAFullBarAndAPressEmptiesIt) {
    ASSERT_NE(Place("Ca"), nullptr);
    SliderController& slider = *level->_sliderController;
    std::vector<int> confirmed;
    slider.OnSliderDecisionCompleted.Subscribe([&](int value) { confirmed.push_back(value); });
    // Opened directly, without starting the patient, so the confirmed values come from the slider
    // alone.
    slider.Open();
    ASSERT_TRUE(Player().WaitForSlider());
    EXPECT_EQ(slider.SliderValue(), 5);
    EXPECT_FLOAT_EQ(slider.Percentage(), 0.5f);
    EXPECT_EQ(slider._sliderText->text(), "5");

    // One pixel to the right already counts as the next value.
    ASSERT_TRUE(Player().DragTo(5));
    const auto from = *engine::TestInput::ScreenPointOf(testing::PathOf(slider._sliderRect->gameObject()));
    engine::TestInput::Press(0, from);
    // The drag first goes 40 pixels left and then ends one pixel right of its start, so the
    // expected 6 depends on where the pointer ends and not on the way there.
    engine::TestInput::Move(0, from + glm::vec2(-40, 0));
    engine::TestInput::Move(0, from + glm::vec2(1, 0));
    engine::TestInput::Release(0);
    // The input calls are queued and consumed as frames tick, so the value is read only once the
    // queue is empty.
    ASSERT_TRUE(PatientPlayer::TickUntil([] { return engine::TestInput::pending() == 0; }));
    EXPECT_EQ(slider._sliderText->text(), "6");
    EXPECT_TRUE(slider._animator->GetBool("Play"));

    // Released: the bar fills over the fill time. Pressed half way: it empties in 0.1 s.
    PatientPlayer::TickSeconds(slider._fillTime / 2);
    // A loose lower bound: it proves that the bar is filling without depending on the exact frame
    // in which the release took effect.
    EXPECT_GT(slider.ConfirmationFill(), 0.3f);
    engine::TestInput::Press(0, from);
    Tick(2);
    EXPECT_FALSE(slider._animator->GetBool("Play"));
    // Slightly longer than the 0.1 s that emptying takes, so the bar must be at zero.
    PatientPlayer::TickSeconds(0.12);
    EXPECT_FLOAT_EQ(slider.ConfirmationFill(), 0);
    // A whole fill time passes with the pointer still down. If holding did not stop the filling, a
    // value would be confirmed here.
    PatientPlayer::TickSeconds(slider._fillTime);
    EXPECT_TRUE(confirmed.empty());

    // Released again: the full time from the empty bar.
    engine::TestInput::Release(0);
    Tick(1);
    // Stops 0.1 s short of the full time, then the next wait goes 0.05 s past it. A fill that
    // resumed from the earlier half would have confirmed before the first of these checks.
    PatientPlayer::TickSeconds(slider._fillTime - 0.1);
    EXPECT_TRUE(confirmed.empty());
    PatientPlayer::TickSeconds(0.15);
    EXPECT_EQ(confirmed, std::vector<int>{6});
}

// --- the classification and the finish -------------------------------------------------------------

struct BandCase {
    int sum;
    Decision decision;
    bool right;
};

class ClassificationTest : public PatientTest, public ::testing::WithParamInterface<BandCase> {};

// The first patient's bands are 0-9, 10-18 and 19-30.
TEST_P(ClassificationTest, AClassificationIsRightOnlyInsideItsBand) {
    const BandCase& c = GetParam();
    ASSERT_NE(Place("Ca"), nullptr);
    auto& panel = *level->_decisionStageController;
    // A list rather than a flag, so a decision sent twice would fail the comparison below.
    std::vector<std::pair<bool, Decision>> decided;
    panel.OnDecisionCompleted.Subscribe([&](bool right, Decision d) { decided.push_back({right, d}); });
    // The panel adds up the ratings it is given, so a single entry carries the whole sum. This
    // also allows 31, one above the last band.
    panel.Init({c.sum, 0, 0});
    EXPECT_EQ(panel._saneEdgeText->text(), "0-9");
    EXPECT_EQ(panel._pillEdgeText->text(), "10-18");
    EXPECT_EQ(panel._asylumEdgeText->text(), "19-30");
    EXPECT_EQ(panel._totalResultText->text(), std::to_string(c.sum));
    ASSERT_TRUE(Player().Classify(c.decision));
    ASSERT_TRUE(PatientPlayer::TickUntil([&] { return !decided.empty(); }, 120));
    EXPECT_EQ(decided, (std::vector<std::pair<bool, Decision>>{{c.right, c.decision}}));
    // With a sum beyond the last band the indicator must stand at x = 341.
    if (c.sum > 30) {
        EXPECT_FLOAT_EQ(panel._indicator->anchoredPosition().x, 341);
    }
    const auto sent = sdk::Recorder::Current().Find("app_backend", "logEvent", "UI_Button_MentalDecision");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TextOf(sent[0].params, "Decision"), DecisionName(c.decision));
}

// Both ends of a band belong to it: 9 is still Sane and 10 is already Pill. A sum of 31 lies in no
// band, so even Asylum is wrong for it.
INSTANTIATE_TEST_SUITE_P(
    Bands, ClassificationTest,
    ::testing::Values(BandCase{0, Decision::Sane, true}, BandCase{9, Decision::Sane, true},
                      BandCase{9, Decision::Pill, false}, BandCase{10, Decision::Pill, true},
                      BandCase{10, Decision::Sane, false}, BandCase{18, Decision::Pill, true},
                      BandCase{19, Decision::Asylum, true}, BandCase{30, Decision::Asylum, true},
                      BandCase{31, Decision::Asylum, false}, BandCase{31, Decision::Sane, false}));

TEST_F(PatientTest, TwoClassificationButtonsInOnePressCycleClassifyOnce) {
    ASSERT_NE(Place("Ca"), nullptr);
    auto& panel = *level->_decisionStageController;
    int decided = 0;
    panel.OnDecisionCompleted.Subscribe([&](bool, Decision) { ++decided; });
    panel.Init({1, 1, 1});
    ASSERT_TRUE(Player().TickUntil([&] { return Player().ClassificationReady(); }));
    // The second finger lands after the first has lifted, while the first button still pulses.
    ASSERT_TRUE(PatientPlayer::TapButton(*panel._decisionButtons.buttons[0]));
    ASSERT_TRUE(PatientPlayer::TapButton(*panel._decisionButtons.buttons[1]));
    // Long enough for the first button to finish and for a second decision, if one were accepted,
    // to arrive and be counted.
    PatientPlayer::TickSeconds(2);
    EXPECT_EQ(decided, 1);
    // Analytics is counted separately from the event, since a second press could be logged without
    // being decided.
    EXPECT_EQ(sdk::Recorder::Current().Count("app_backend", "logEvent", "UI_Button_MentalDecision"), 1u);
}

struct ReactionCase {
    bool right;
    Decision decision;
    const char* state;
};

class ReactionTest : public PatientTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, ThePatientReactsToTheClassificationAndFinishesAfterTheLastBar) {
    const ReactionCase& c = GetParam();
    Store({3, 3, 3}, -1);
    ASSERT_NE(Place("Ca"), nullptr);
    // Called directly, so neither a start press nor the classification panel is involved; the
    // verdict is taken as given and not checked against the sum.
    level->FinishGame(c.right, c.decision);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].stage, 3);  // restored and never pressed: the order is the restored count
    // A classification has no slider, so its report must leave this key out and not send a
    // placeholder.
    EXPECT_FALSE(reports[0].parameters.Contains("Stage_Slider_Result"));
    EXPECT_EQ(TextOf(reports[0].parameters, "Contained_Minigame_Type"), "N/A");
    EXPECT_TRUE(finished.empty());  // the classification's bar is still changing colour
    ASSERT_TRUE(PatientPlayer::TickUntil([&] { return !finished.empty(); }, 120));
    // The total is the sum of the stored ratings, 3 + 3 + 3 = 9, and it is passed on whether or
    // not the classification was right.
    EXPECT_EQ(finished, (std::vector<std::pair<bool, int>>{{c.right, 9}}));
    EXPECT_TRUE(PatientIn(c.state));
}

// Being right decides the reaction only for Sane and Pill; Asylum leads to Finish_Crazy either
// way.
INSTANTIATE_TEST_SUITE_P(Reactions, ReactionTest,
                         ::testing::Values(ReactionCase{true, Decision::Sane, "Finish_Normal"},
                                           ReactionCase{false, Decision::Sane, "Finish_Wrong"},
                                           ReactionCase{true, Decision::Pill, "Finish_Normal"},
                                           ReactionCase{false, Decision::Pill, "Finish_Wrong"},
                                           ReactionCase{true, Decision::Asylum, "Finish_Crazy"},
                                           ReactionCase{false, Decision::Asylum, "Finish_Crazy"}));

// Finishing normally waits for the classification's bar to change colour. With no bar there is
// nothing to wait for, so the patient must finish within the call; no frame is ticked before the
// check.
TEST_F(PatientTest, WithoutABarForTheClassificationThePatientFinishesAtOnceAndSaysWhy) {
    ASSERT_NE(Place("Ca"), nullptr);
    level->_progressBehaviour->_bars.clear();
    level->FinishGame(true, Decision::Sane);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no progress bar is left for the classification"));
}

TEST_F(PatientTest, TheGreenLineGrowsOncePerStageButNotForTheClassification) {
    ASSERT_NE(Place("Ca"), nullptr);
    auto& progress = *level->_progressBehaviour;
    ASSERT_TRUE(Player().Start());
    // Ratings 1, 2 and 3 add up to 6, which lies in the first band, so Sane is the right
    // classification further down.
    ASSERT_TRUE(Player().PlayStage(0, 1));
    ASSERT_TRUE(Player().PlayStage(0, 2));
    ASSERT_TRUE(Player().PlayStage(0, 3));
    ASSERT_TRUE(Player().Classify(Decision::Sane));
    ASSERT_TRUE(PatientPlayer::TickUntil([&] { return !finished.empty(); }, 300));
    // Three steps, not four: the classification uses up the last bar but adds nothing to the line.
    EXPECT_NEAR(progress._greenProgressLine->fillAmount(), 3 * progress._greenLineOneProgressAmount, 1e-4);
    EXPECT_EQ(progress.BarsLeft(), 0);
    ASSERT_EQ(reports.size(), 4u);
    // The classification is reported as one more stage after the three that were played, hence
    // number 4.
    EXPECT_EQ(reports[3].stage, 4);
    EXPECT_EQ(finished[0], (std::pair<bool, int>{true, 6}));
}

}  // namespace
}  // namespace game
