/*
 * Creates the game's camera on a child object in Awake; before that MiniGameCamera() has none to
 * return.
 */
#include "tests/modules/added_inner_game/note_mini_game.h"

#include "engine/core/gameobject.h"

namespace game::testing {

void NoteMiniGame::Awake() {
    _camera = engine::GameObject::Create("NoteCamera", transform())->AddComponent<engine::Camera>();
}

}  // namespace game::testing
