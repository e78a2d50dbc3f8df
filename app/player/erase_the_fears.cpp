// Plays the erase-the-fears game as a person would: looks at each photo once it is in place and the
// buttons are in, deletes it when the warning sign glows and keeps it otherwise, and scrubs a deleted
// photo away with fast strokes. With some seeds the player misjudges one photo, so the game is lost.
#include <glm/glm.hpp>
#include <random>

#include "app/player/strategy.h"
#include "core/flow/mini_game_system_manager.h"
#include "engine/core/gameobject.h"
#include "engine/tween/tween.h"
#include "engine/ui/test_input.h"
#include "minigames/erasethefears/erase_the_fears_mini_game_manager.h"

namespace therapist {
namespace {

using namespace game::erasethefears;

class EraseTheFearsStrategy final : public GameStrategy {
  public:
    void Play(PlayerContext& context) override {
        auto* manager = dynamic_cast<game::EraseTheFearsMiniGameManager*>(
            game::MiniGameSystemManager::CurrentMiniGameManager());
        EraseTheFearsManager* erase = manager ? manager->_gameManager.get() : nullptr;
        EraseTheFearsLevelManager* level = erase ? erase->CurrentLevel() : nullptr;
        EraseTheFearsUIManager* ui = erase ? erase->_UIManager.get() : nullptr;
        BrushController* brush = erase ? erase->_brushController.get() : nullptr;
        if (!level || !ui || !brush || engine::TestInput::pending() > 0) return;
        if (!_decided) {
            // One misjudged photo in three games, chosen by the seed.
            _misjudge = std::uniform_int_distribution<int>(0, 2)(context.random) == 0;
            _decided = true;
        }
        if (_scrubbing) {
            if (!brush->Listening()) {
                engine::TestInput::Release(0);
                _scrubbing = false;
                return;
            }
            _stroke = -_stroke;
            _finger.x += _stroke;
            engine::TestInput::Move(0, _finger);
            return;
        }
        if (_erasing) {
            if (!brush->Listening()) return;  // the brush is on its way in
            auto surface = engine::TestInput::ScreenPointOf(PathOf(brush->_inputManager->gameObject()));
            if (!surface) return;
            _finger = *surface;
            engine::TestInput::Press(0, _finger);
            _scrubbing = true;
            _erasing = false;
            return;
        }
        EraseTheFearsPhoto* photo = level->CurrentPhoto();
        if (!photo || !ui->ButtonsIn() || engine::Tween::IsTweening(photo->gameObject())) return;
        if (photo->GetInstanceID() == _judged) return;
        bool phobia = ui->_warningSign && ui->_warningSign->activeInHierarchy();
        if (_misjudge) {
            phobia = !phobia;
            _misjudge = false;
        }
        engine::Button* button = phobia ? ui->DeleteButtonObject() : ui->KeepButtonObject();
        if (!button) return;
        engine::TestInput::Tap(PathOf(button->gameObject()));
        _judged = photo->GetInstanceID();
        _erasing = phobia;
    }

  private:
    bool _decided = false;
    bool _misjudge = false;
    bool _erasing = false;
    bool _scrubbing = false;
    engine::ObjectId _judged;
    glm::vec2 _finger{0};
    float _stroke = 60;  // pixels: a fast stroke counts five times
};

const StrategyRegistrar registrar("EraseTheFearsMiniGameManager",
                                  [] { return std::unique_ptr<GameStrategy>(new EraseTheFearsStrategy); });

}  // namespace
}  // namespace therapist
