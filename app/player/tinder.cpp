// Plays the swipe-sorting game as a person would: paints over the warm-up shape drawn on the paper
// with one stroke, waits for the queue, taps once when the three direction signs have come up, and
// then swipes each character the way its card says, reading the card's first word against the signs'
// labels. With some seeds the player misjudges a character and swipes it the wrong way.
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/render/screen.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/test_input.h"
#include "engine/ui/text.h"
#include "minigames/tinder/tinder_minigame_manager.h"

namespace therapist {
namespace {

using game::TinderChoices;

constexpr double kMisjudgeChance = 0.12;  // per character
constexpr int kReactionFrames = 20;       // a person sees the next card before swiping
constexpr float kStrokeStepPixels = 30;   // screen pixels the finger moves in a frame while painting
constexpr float kSwipeUnits = 0.9f;       // of the game's swipe unit (a sixth of the screen width)

// The screen points of the shape drawn on the paper, closely enough spaced for a steady stroke.
std::vector<glm::vec2> StrokeOf(const game::WritingController& writing, const engine::Camera& camera) {
    std::vector<glm::vec2> points;
    const engine::PaintCanvas* paper = writing._canvas.get();
    // An empty result makes Paint leave _painted unset, and the next frame tries again.
    if (!paper || paper->surface().empty()) return points;
    const glm::vec2 pixels(paper->surface().width(), paper->surface().height());
    auto screenOf = [&](glm::vec2 pixel) {
        // Turns a surface pixel into a point relative to the paper's centre. On a 512 by 512
        // surface, pixel (256, 128) becomes (0, -0.25) times the paper's size.
        const glm::vec2 local = (pixel / pixels - 0.5f) * paper->size();
        return glm::vec2(camera.WorldToScreenPoint(paper->transform()->TransformPoint(glm::vec3(local, 0))));
    };
    for (std::size_t i = 0; i < writing._shape.size(); ++i) {
        const glm::vec2 to = screenOf(writing._shape[i]);
        if (!points.empty()) {
            const glm::vec2 from = points.back();
            // The division is cut to a whole number: 100 pixels give 3 steps, so the loop adds two
            // points in between, about 33 pixels apart, and the corner itself follows after it.
            const int steps = std::max(1, static_cast<int>(glm::length(to - from) / kStrokeStepPixels));
            for (int s = 1; s < steps; ++s) points.push_back(from + (to - from) * (float(s) / float(steps)));
        }
        points.push_back(to);
    }
    return points;
}

std::string FirstWord(const std::string& text) {
    // Without a colon or space, find_first_of returns npos and substr gives the whole text.
    const auto end = text.find_first_of(": ");
    return text.substr(0, end);
}

std::string LabelOf(const game::Tinder_DirectionBase* sign) {
    const engine::Transform* label = sign ? sign->_textToScale.get() : nullptr;
    const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

// Goes one way through painting, the tap on the signs, the swipes and the report. Its flags are
// never reset, so one object serves one run of the game; the factory makes a fresh one.
class TinderStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext& context) override {
        auto* manager = dynamic_cast<game::Tinder_MinigameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        game::Tinder_Gameplay* gameplay = manager ? manager->Gameplay() : nullptr;
        if (!gameplay || !manager->gameObject()->activeInHierarchy() || engine::TestInput::pending() > 0)
            return;
        if (!_painted) {
            Paint(*gameplay);
            return;
        }
        game::Tinder_Level* level = gameplay->CurrentLevel();
        const engine::Transform* sign = gameplay->rightObject ? gameplay->rightObject->transform() : nullptr;
        if (!level || !sign) return;
        // The right sign's scale stands for all three. Between 0.01 and 0.99 it is still growing
        // or shrinking, and the player does nothing.
        const bool signsShown = sign->localScale().x > 0.99f;
        // A tiny sign means the round is over only after a swipe; before the first one it just has
        // not come up yet.
        if (_swipes > 0 && sign->localScale().x < 0.01f) {
            Report(context);
            return;
        }
        if (!signsShown || _reported) return;
        if (!_tapped) {
            engine::TestInput::TapAt(Start());
            _tapped = true;
            _waiting = kReactionFrames;
            return;
        }
        const engine::GameObject* card = ShownCard(*level);
        // The card just swiped may stay active for a while, and this keeps it from being swiped
        // twice.
        if (!card || card == _lastCard) return;
        // Counts only frames on which a new card is showing. From 20 it returns 20 times and the
        // swipe comes on the 21st such frame.
        if (_waiting-- > 0) return;
        Swipe(*gameplay, *card, context);
    }

  private:
    void Paint(game::Tinder_Gameplay& gameplay) {
        const game::WritingController* writing = gameplay.CurrentWritingController();
        engine::Camera* camera = writing ? writing->_camera.get() : nullptr;
        if (!writing || !writing->Initialized() || !camera) return;
        const std::vector<glm::vec2> stroke = StrokeOf(*writing, *camera);
        if (stroke.empty()) return;
        engine::TestInput::Press(0, stroke.front());
        // The whole stroke is queued in one call. Play then returns early until the queue is
        // empty, so nothing else mixes with the held finger.
        for (std::size_t i = 1; i < stroke.size(); ++i) engine::TestInput::Move(0, stroke[i]);
        engine::TestInput::Release(0);
        _painted = true;
        // Remembered now for the report, which comes much later.
        _set = gameplay._levelIndex;
    }

    static glm::vec2 Start() { return {engine::Screen::width() / 2.0f, engine::Screen::height() * 0.2f}; }

    static const engine::GameObject* ShownCard(const game::Tinder_Level& level) {
        const game::Tinder_TesterBehaviour* tester = level._tester.get();
        if (!tester) return nullptr;
        for (const auto& card : tester->_cards)
            if (card && card->activeInHierarchy()) return card.get();
        return nullptr;
    }

    void Swipe(game::Tinder_Gameplay& gameplay, const engine::GameObject& card, PlayerContext& context) {
        const auto* text = card.GetComponent<engine::TextMesh>();
        const std::string word = text ? FirstWord(text->text) : "";
        TinderChoices choice = TinderChoices::None;
        if (word == LabelOf(gameplay.rightObject.get())) choice = TinderChoices::Right;
        if (word == LabelOf(gameplay.leftObject.get())) choice = TinderChoices::Left;
        if (word == LabelOf(gameplay.upObject.get())) choice = TinderChoices::Up;
        // Leaves _lastCard and _swipes alone, so the same card is read again on the next frame.
        if (choice == TinderChoices::None) return;  // a card the player cannot read
        // The correct direction is kept so that a misjudged swipe can be recognised below.
        const TinderChoices judged = choice;
        if (std::bernoulli_distribution(kMisjudgeChance)(context.random)) {
            // One of the two other directions.
            const int other = std::uniform_int_distribution<int>(1, 2)(context.random);
            // Relies on the three directions having the values 1 to 3. Value 3 with other 2 gives
            // (3 - 1 + 2) % 3 + 1 = 2; as other is 1 or 2, the result always differs from the
            // start.
            choice = static_cast<TinderChoices>((static_cast<int>(choice) - 1 + other) % 3 + 1);
        }
        // On a screen 1080 pixels wide this is 1080 / 6 * 0.9 = 162 pixels.
        const float unit = engine::Screen::width() / 6.0f * kSwipeUnits;
        // Up is the starting value, because None has already returned and the two lines below
        // cover the other directions.
        glm::vec2 towards{0, unit};
        if (choice == TinderChoices::Right) towards = {unit, 0};
        if (choice == TinderChoices::Left) towards = {-unit, 0};
        engine::TestInput::Drag(Start(), Start() + towards, 8);
        // Kept only to compare addresses; it is not dereferenced.
        _lastCard = &card;
        _waiting = kReactionFrames;
        ++_swipes;
        if (choice != judged) _wrong = std::string(game::TinderChoiceName(choice)) + " for " + word;
    }

    void Report(PlayerContext& context) {
        if (_reported) return;
        _reported = true;
        // The result is worked out from the player's own swipes, not read from the game. A
        // misjudged swipe counts as a loss and is left out of the sorted number: 5 swipes with one
        // wrong print 4 sorted.
        if (_wrong.empty())
            context.transcript.Line("swipe game  set %d  shape painted  %d sorted  won", _set, _swipes);
        else
            context.transcript.Line("swipe game  set %d  shape painted  %d sorted  lost (swiped %s)", _set,
                                    _swipes - 1, _wrong.c_str());
    }

    bool _painted = false;
    bool _tapped = false;
    bool _reported = false;
    int _set = 0;
    int _swipes = 0;
    int _waiting = 0;
    const engine::GameObject* _lastCard = nullptr;
    std::string _wrong;
};

// The lambda captures nothing, so it converts to the plain function pointer that StrategyFactory
// is.
const StrategyRegistrar registrar("Tinder_MinigameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new TinderStrategy); });

}  // namespace
}  // namespace therapist
