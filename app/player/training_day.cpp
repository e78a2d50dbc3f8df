#include "app/player/training_day.h"

#include "app/player/scene_objects.h"
#include "engine/core/gameobject.h"
#include "engine/ui/test_input.h"
#include "screens/training_day/level_end_with_animation.h"

namespace therapist {

game::LevelEndWithAnimation* TrainingDayPlayer::OpenScreen() {
    return FirstShown(_hosts, [](const game::LevelEndWithAnimation& screen) {
        return screen.gameObject()->activeInHierarchy();
    });
}

void TrainingDayPlayer::Play(PlayerContext& context) {
    game::LevelEndWithAnimation* screen = OpenScreen();
    if (!screen || !screen->ButtonOpened()) {
        _met = false;
        return;
    }
    if (!_met) {
        _met = true;
        _framesOpen = 0;
        // The button closes the screen by itself after 3 s.
        _tapAfter = FramesBeforeTap(context.random);
    }
    if (_framesOpen++ != _tapAfter) return;
    // The button is the object its animator plays on.
    if (const engine::Animator* button = screen->_buttonAnimator.get())
        engine::TestInput::Tap(PathOf(button->gameObject()));
}

}  // namespace therapist
