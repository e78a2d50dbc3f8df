// Plays the patient dialogue as a person would: taps the prompt, taps an option button (an inner game
// it has not launched yet when one is offered, otherwise a seeded random pick), drags the slider
// handle to a seeded random rating and lets the bar confirm it, and finally taps a classification
// (usually the band the sum lies in); now and then it taps the leaderboard's Next instead of waiting for
// the board to close. One transcript line per rated stage and one per patient.
#include <algorithm>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/player/strategy.h"
#include "core/data/game_data_manager.h"
#include "core/data/level_ids.h"
#include "core/flow/level_manager.h"
#include "core/flow/mgs_bridge.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/ui/selectable.h"
#include "engine/ui/test_input.h"
#include "minigames/patientdialog/patient_dialog_minigame_manager.h"

namespace therapist {
namespace {

using game::ButtonRef;
using game::Decision;
using game::DialogButtonHandler;
using game::PatientLevelManager;

// What outlives one strategy object: the player is made anew whenever another game becomes current,
// which an inner game does.
struct RunMemory {
    std::set<game::MiniGameTypes> launched;  // inner games tried in this run
    bool innerRan = false;                   // the option of the running stage launched one
    bool innerResult = false;
    std::string innerGame;  // "<type> level <level index>" of the inner game the stage's option launched
    std::string chosen;     // the option (and figure choice) of the running stage

    // The patient being played, and how far the player has got with it.
    engine::ObjectId patient;
    bool started = false;
    bool ratingGiven = false;
    bool figureOpen = false;
    bool classified = false;
    int framesShown = 0;
    int framesNextShown = -1;  // -1 until the leaderboard's Next takes presses
    int tapNextAfter = -1;     // frames from then; -1: the board closes by itself
    // Lines of stages whose ratings are never stored: they wait for the level's commit.
    std::vector<std::string> heldStageLines;
    bool followsCommits = false;
};
RunMemory& Memory() {
    static RunMemory memory;
    return memory;
}

const char* BandOf(const game::DecisionEdges& edges, int sum) {
    if (sum <= edges.saneEdge) return "sane";
    if (sum <= edges.pillEdge) return "pill";
    if (sum <= edges.asylumEdge) return "asylum";
    return "beyond asylum";
}

Decision DecisionOfBand(const game::DecisionEdges& edges, int sum) {
    if (sum <= edges.saneEdge) return Decision::Sane;
    if (sum <= edges.pillEdge) return Decision::Pill;
    return Decision::Asylum;
}

class PatientDialogStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext& context) override {
        auto* dialog = dynamic_cast<game::PatientDialogMinigameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        PatientLevelManager* level = dialog ? dialog->CurrentLevel() : nullptr;
        if (!level || !dialog->gameObject()->activeInHierarchy() || engine::TestInput::pending() > 0) return;
        Follow(*level);
        RunMemory& memory = Memory();
        if (!memory.started) {
            StartPatient(*level);
            return;
        }
        if (level->IsWaitingForChoice()) {
            ChooseOption(*level, context);
            return;
        }
        game::SliderController* slider = level->_sliderController.get();
        if (slider && slider->IsReady() && !memory.ratingGiven) {
            Rate(*slider, context);
            return;
        }
        if (level->_decisionStageController &&
            level->_decisionStageController->gameObject()->activeInHierarchy())
            Classify(*level, context);
        if (level->LeaderboardManager) PressNext(*level->LeaderboardManager, context);
    }

  private:
    // A new patient: listens once for what the screen does not show for long.
    static void Follow(PatientLevelManager& level) {
        RunMemory& memory = Memory();
        if (memory.patient == level.GetInstanceID()) return;
        memory.patient = level.GetInstanceID();
        memory.started = memory.ratingGiven = memory.figureOpen = memory.classified = false;
        memory.framesShown = 0;
        memory.framesNextShown = memory.tapNextAfter = -1;
        memory.chosen.clear();
        if (game::MGSBridge* bridge = game::MGSBridge::Instance())
            bridge->OnReturnMainScene.Subscribe(
                [](bool success) {
                    Memory().innerRan = true;
                    Memory().innerResult = success;
                },
                &level);
        level.OnStageCompleted.Subscribe(
            [&level](bool, int stage, const game::AnalyticsParameters&) { ReportStage(level, stage); },
            &level);
        if (!memory.followsCommits) {
            memory.followsCommits = true;
            game::LevelManager::LevelSessionCompleted().Subscribe([](const game::LevelResult& result) {
                // An inner game handing back completes its session, not the patient's level.
                if (!result.MiniGame) return;
                for (const std::string& line : Memory().heldStageLines) Transcript{}.Line("%s", line.c_str());
                Memory().heldStageLines.clear();
            });
        }
        if (auto* panel = level.GetComponentInChildren<game::DecisionStageController>(true))
            panel->OnDecisionCompleted.Subscribe(
                [panel](bool isRight, Decision decision) { Decided(*panel, isRight, decision); }, &level);
    }

    // The patient's line, once the level (money and rank included) has been committed.
    static void Decided(game::DecisionStageController& panel, bool isRight, Decision decision) {
        const int sum = panel.TotalResults();
        const std::string patient = game::LevelIDName(game::LevelManager::Session().CurrentLevelID());
        const std::string band = BandOf(panel._decisionEdges, sum);
        const game::GameDataClass* data = game::GameDataManager::GameData();
        const int rankBefore = data ? data->CurrentLeaderboardRank() : 0;
        const int moneyBefore = game::GameDataManager::Score();
        game::LevelManager::LevelSessionCompleted().SubscribeOnce([=](const game::LevelResult&) {
            const game::GameDataClass* d = game::GameDataManager::GameData();
            const int money = game::GameDataManager::Score();
            Transcript{}.Line("patient %s  classified %s  %s  sum %d  band %s  rank %d -> %d  money %+d = %d",
                              patient.c_str(), game::DecisionName(decision).c_str(),
                              isRight ? "right" : "wrong", sum, band.c_str(), rankBefore,
                              d ? d->CurrentLeaderboardRank() : 0, money - moneyBefore, money);
        });
    }

    void StartPatient(PatientLevelManager& level) {
        // A person reads the prompt before tapping it.
        constexpr int kReadingFrames = 30;
        if (++Memory().framesShown < kReadingFrames) return;
        game::SliderController* slider = level._sliderController.get();
        game::GenericInputHandler* surface = slider ? slider->GetGenericInputHandler() : nullptr;
        if (!surface || !surface->gameObject()->activeInHierarchy()) return;
        engine::TestInput::Tap(PathOf(surface->gameObject()));
        Memory().started = true;
    }

    void ChooseOption(PatientLevelManager& level, PlayerContext& context) {
        std::vector<DialogButtonHandler*> ready;
        for (const auto& ref : level._dialogButtonHandlers) {
            DialogButtonHandler* button = ref.get();
            if (!button || button->IsDisabled() || !button->Container()) return;  // still growing in
            ready.push_back(button);
        }
        if (ready.empty()) return;
        auto untried = std::find_if(ready.begin(), ready.end(), [](DialogButtonHandler* b) {
            const ButtonRef& o = b->Container();
            return o->isContainingMiniGame && !Memory().launched.count(o->miniGameType);
        });
        DialogButtonHandler* pick =
            untried != ready.end()
                ? *untried
                : ready[std::uniform_int_distribution<std::size_t>(0, ready.size() - 1)(context.random)];
        const game::ButtonContainer& option = *pick->Container();
        RunMemory& memory = Memory();
        if (!memory.chosen.empty() && memory.figureOpen) {
            memory.chosen += " > " + option.buttonText;
        } else {
            memory.chosen = option.buttonText;
            memory.innerRan = false;
        }
        memory.figureOpen = option.isLeadingToFigure;
        if (option.isContainingMiniGame) {
            memory.launched.insert(option.miniGameType);
            memory.innerGame =
                game::MiniGameTypeName(option.miniGameType) + " level " + std::to_string(option.levelIndex);
        }
        engine::TestInput::Tap(PathOf(pick->_buttonParent ? pick->_buttonParent.get() : pick->gameObject()));
        memory.ratingGiven = false;
    }

    void Rate(game::SliderController& slider, PlayerContext& context) {
        engine::RectTransform* handle = slider._sliderRect.get();
        auto from = handle ? engine::TestInput::ScreenPointOf(PathOf(handle->gameObject())) : std::nullopt;
        if (!from || slider._stepValue == 0) return;
        const int rating = std::uniform_int_distribution<int>(0, slider._sliderFill)(context.random);
        const float span = slider._xMaxClamp - slider._xMinClamp;
        const float targetX = slider._xMinClamp + span * static_cast<float>(rating) / slider._sliderFill;
        const float pixels = (targetX - handle->anchoredPosition().x) / slider._stepValue;
        // The first move passes the drag threshold on its own, so every later pixel counts.
        constexpr float kPastThreshold = 40;
        const glm::vec2 start = *from;
        engine::TestInput::Press(0, start);
        engine::TestInput::Move(0, start + glm::vec2(pixels >= 0 ? -kPastThreshold : kPastThreshold, 0));
        engine::TestInput::Move(0, start + glm::vec2(pixels, 0));
        engine::TestInput::Release(0);
        Memory().ratingGiven = true;
    }

    void Classify(PatientLevelManager& level, PlayerContext& context) {
        game::DecisionStageController& panel = *level._decisionStageController;
        if (Memory().classified) return;
        std::vector<DialogButtonHandler*> buttons;
        for (const auto& ref : panel._decisionButtons.buttons) {
            DialogButtonHandler* button = ref.get();
            if (!button || button->IsDisabled()) return;
            buttons.push_back(button);
        }
        // Mostly the band the sum lies in; now and then another, as a hesitant therapist would.
        Decision choice = DecisionOfBand(panel._decisionEdges, panel.TotalResults());
        if (std::uniform_int_distribution<int>(0, 3)(context.random) == 0)
            choice = static_cast<Decision>(std::uniform_int_distribution<int>(0, 2)(context.random));
        for (DialogButtonHandler* button : buttons)
            if (button->_decision == choice) {
                engine::TestInput::Tap(
                    PathOf(button->_buttonParent ? button->_buttonParent.get() : button->gameObject()));
                Memory().classified = true;
            }
    }

    // Once Next takes presses, decides as the seed says whether to tap it after reading the board a
    // moment (the board closes by itself after 3 s).
    static void PressNext(game::LeaderboardManager& board, PlayerContext& context) {
        engine::Button* next = board._nextButton.get();
        if (!next || !next->IsInteractable() || !next->gameObject()->activeInHierarchy()) return;
        RunMemory& memory = Memory();
        if (memory.framesNextShown < 0) {
            memory.framesNextShown = 0;
            memory.tapNextAfter = FramesBeforeTap(context.random);
        }
        if (memory.framesNextShown++ == memory.tapNextAfter)
            engine::TestInput::Tap(PathOf(next->gameObject()));
    }

    // The line of a rated stage, put in the transcript when the stage is reported, which is when its
    // rating is stored; the line of a stage whose rating is never stored waits for the level's commit.
    static void ReportStage(PatientLevelManager& level, int stage) {
        if (stage < 1 || static_cast<std::size_t>(stage) > level.StageResults().size())
            return;  // the classification
        RunMemory& memory = Memory();
        const std::string patient = game::LevelIDName(game::LevelManager::Session().CurrentLevelID());
        const std::string inner = memory.innerRan ? memory.innerGame + (memory.innerResult ? " won" : " lost")
                                                  : std::string("none");
        const std::string line = "patient " + patient + "  stage " + std::to_string(stage) + "  option \"" +
                                 memory.chosen + "\"  inner game " + inner + "  rating " +
                                 std::to_string(level.StageResults()[static_cast<std::size_t>(stage - 1)]);
        if (game::GameDataManager::IsStoredStage(stage)) {
            Transcript{}.Line("%s", line.c_str());
        } else {
            memory.heldStageLines.push_back(line);
        }
        memory.chosen.clear();
        memory.figureOpen = false;
    }
};

const StrategyRegistrar registrar("PatientDialogMinigameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new PatientDialogStrategy); });

}  // namespace
}  // namespace therapist
