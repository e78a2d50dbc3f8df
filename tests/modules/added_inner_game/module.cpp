/*
 * Pairs the name Note with its value and reflects the component; the _gameType and _endGameScore
 * fields reach it through its base.
 */
#include "engine/core/modules.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/reflect.h"
#include "tests/modules/added_inner_game/note_mini_game.h"

ENGINE_MODULE_INSTALLER(tests_added_inner_game) {
    using game::testing::NoteMiniGame;
    engine::AddEnumValue("Note", game::testing::kNoteGame);
    engine::Reflect<NoteMiniGame>("NoteMiniGame").Base<game::MiniGameManager>();
}
