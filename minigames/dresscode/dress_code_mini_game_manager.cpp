/*
 * Connects a dress-code level root to the mini-game flow: the root supplies the camera and canvas,
 * activation starts it and listens for its end, and that end leads to the hand-back. The
 * registration function makes the components, their authored fields and two methods available by
 * name.
 */
#include "minigames/dresscode/dress_code_mini_game_manager.h"

#include "engine/core/methods.h"
#include "engine/reflect/reflect.h"
#include "minigames/framework/inner_game.h"

namespace game {

engine::Camera* DressCodeMiniGameManager::MiniGameCamera() const {
    // Without a level root this gives null, as does the canvas getter, so callers must be ready
    // for that.
    const auto* root = MasterController<dresscode::MasterController>();
    return root ? root->_Camera.get() : nullptr;
}

engine::Canvas* DressCodeMiniGameManager::MiniGameCanvas() const {
    const auto* root = MasterController<dresscode::MasterController>();
    return root ? root->_canvas.get() : nullptr;
}

void DressCodeMiniGameManager::OnJustAfterMiniGameActivated() {
    MasterControllerBase* root = RootToStart();
    if (!root) return;
    root->StartGame();
    root->OnGameEnd.AddListener(this, &DressCodeMiniGameManager::FinishGame);
}

void DressCodeMiniGameManager::FinishGame() {
    if (_finished) return;  // one hand-back per play
    // Set before the hand-back, so an end event repeated while it is under way already meets the
    // check above.
    _finished = true;
    ReturnToMainWorld(*this, true, 0.75f);
}

void RegisterDressCodeTypes() {
    using namespace dresscode;
    // The name is qualified because other mini-games define a MasterController too.
    engine::Reflect<MasterController>("DressCode.MasterController")
        .Base<MasterControllerBase>()
        .Ref("_canvas", &MasterController::_canvas)
        .Ref("_Camera", &MasterController::_Camera);
    engine::Reflect<ForbiddenItem>("ForbiddenItem")
        .Ref("_view", &ForbiddenItem::_view)
        .Ref("_poofParticle", &ForbiddenItem::_poofParticle);
    // The order is authored as the character's starting place, and NextOrder advances it from
    // there; the item counters are left out because InitChar computes them.
    engine::Reflect<DressCodeCharacter>("DressCodeCharacter")
        .Ref("_charAnimator", &DressCodeCharacter::_charAnimator)
        .Field("currentOrder", &DressCodeCharacter::currentOrder);
    engine::Reflect<CharacterManager>("CharacterManager")
        .Ref("_characters", &CharacterManager::_characters)
        .Ref("orderPositions", &CharacterManager::orderPositions)
        .Ref("_masterController", &CharacterManager::_masterController);
    engine::Reflect<Clipboard>("Clipboard")
        .Ref("_clipboard", &Clipboard::_clipboard)
        .Ref("_revealPoint", &Clipboard::_revealPoint)
        .Ref("_hidePoint", &Clipboard::_hidePoint)
        .Field("_moveTime", &Clipboard::_moveTime)
        .Ref("_characterManager", &Clipboard::_characterManager)
        .Ref("elements", &Clipboard::elements);
    engine::Reflect<DressCodeMiniGameManager>("DressCodeMiniGameManager").Base<LevelRootMiniGameManager>();
    // What the level templates' start lists call.
    static const bool methods = [] {
        // The enclosing static is initialised once, so calling the registration function again
        // does not register these methods twice.
        engine::RegisterMethod("Initialize", &CharacterManager::Initialize);
        engine::RegisterMethod("Init", &Clipboard::Init);
        return true;
    }();
    (void)methods;
}

}  // namespace game
