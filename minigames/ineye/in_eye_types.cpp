/*
 * Registers the in-eye game's components, the engine types they refer to and the methods that can
 * be called by name. The shared framework and physics types go first, then the methods, then the
 * reflected fields.
 */
#include "minigames/ineye/in_eye_types.h"

#include "engine/core/methods.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "minigames/framework/framework_types.h"
#include "minigames/ineye/in_eye_mini_game_manager.h"

namespace game {

namespace {
using namespace ineye;

// The static's initialiser runs once, so the methods are added a single time however often
// RegisterInEyeTypes is called.
void RegisterMethods() {
    static const bool registered = [] {
        engine::RegisterMethod("LookAtTarget", &EyeBehaviour::LookAtTarget);
        engine::RegisterMethod("ShowMessage", &MessageController::ShowMessage);
        return true;
    }();
    (void)registered;
}
}  // namespace

void RegisterInEyeTypes() {
    RegisterMiniGameFrameworkTypes();
    engine::RegisterPhysicsTypes();
    RegisterMethods();
    // The laser holds a reference to a line renderer and a particle system, and the message to a
    // canvas group, so these engine types are registered along with the game's own.
    engine::Reflect<engine::LineRenderer>("LineRenderer")
        .Field("startWidth", &engine::LineRenderer::startWidth)
        .Field("endWidth", &engine::LineRenderer::endWidth)
        .Field("startColor", &engine::LineRenderer::startColor)
        .Field("endColor", &engine::LineRenderer::endColor);
    // No fields are listed, so this entry makes the type known by name and exposes no settings.
    engine::Reflect<engine::ParticleSystem>("ParticleSystem");
    // Alpha is bound to its setter instead of a member, so an authored value takes the same path
    // as the fade in ShowMessage.
    engine::Reflect<engine::CanvasGroup>("CanvasGroup")
        .Property("alpha", &engine::CanvasGroup::SetAlpha)
        .Field("blocksRaycasts", &engine::CanvasGroup::blocksRaycasts);
    engine::Reflect<LaserController>("LaserController").Base<DragFollowController>();
    engine::Reflect<LaserBehaviour>("LaserBehaviour")
        .Ref("_laserController", &LaserBehaviour::_laserController)
        .Ref("_lineRenderer", &LaserBehaviour::_lineRenderer)
        .Field("_maxLength", &LaserBehaviour::_maxLength)
        .Ref("_particleEffect", &LaserBehaviour::_particleEffect);
    // Glance passes the two angle limits to std::clamp, which requires _minAngle not to exceed
    // _maxAngle; authored values have to keep that order.
    engine::Reflect<EyeBehaviour>("EyeBehaviour")
        .Ref("_animator", &EyeBehaviour::_animator)
        .Field("_maxTime", &EyeBehaviour::_maxTime)
        .Field("_minTime", &EyeBehaviour::_minTime)
        .Field("_maxAngle", &EyeBehaviour::_maxAngle)
        .Field("_minAngle", &EyeBehaviour::_minAngle)
        .Field("_deltaAngle", &EyeBehaviour::_deltaAngle)
        .Field("_waitBetweenRot", &EyeBehaviour::_waitBetweenRot);
    // The drag threshold is absent here because it is a field of InEyeManager and arrives as the
    // argument of Initialize.
    engine::Reflect<InEyeTutorialHandManager>("InEyeTutorialHandManager")
        .Ref("_animator", &InEyeTutorialHandManager::_animator)
        .Ref("_inputHandler", &InEyeTutorialHandManager::_inputHandler);
    engine::Reflect<MessageController>("MessageController")
        .Ref("_message", &MessageController::_message)
        .Field("_showTime", &MessageController::_showTime);
    // The extra arguments limit the count to between 1 and 16. StartPlay hands the count to the
    // laser without checking it again, so this is where the range is kept.
    engine::Reflect<InEyeLevelManager>("InEyeLevelManager")
        .Field("_reflectionCount", &InEyeLevelManager::_reflectionCount, InEyeLevelManager::kMinReflections,
               InEyeLevelManager::kMaxReflections);
    // The order of _levelList matters: its first entry is the variant played at level index 0, the
    // one index that shows the tutorial hand.
    engine::Reflect<InEyeManager>("InEyeManager")
        .Ref("_laserBehaviour", &InEyeManager::_laserBehaviour)
        .Ref("_eyeBehaviour", &InEyeManager::_eyeBehaviour)
        .Ref("_camAnimator", &InEyeManager::_camAnimator)
        .Ref("_tutorialHandManager", &InEyeManager::_tutorialHandManager)
        .Field("_startDelayTime", &InEyeManager::_startDelayTime)
        .Field("_outroDelayTime", &InEyeManager::_outroDelayTime)
        .Field("_gameFinishDelay", &InEyeManager::_gameFinishDelay)
        .Field("_xThreshold", &InEyeManager::_xThreshold)
        .Field("_levelList", &InEyeManager::_levelList);
    engine::Reflect<InEyeMiniGameManager>("InEyeMiniGameManager")
        .Base<GameManagerMiniGameManager>()
        .Ref("_inEyeManager", &InEyeMiniGameManager::_inEyeManager);
}

}  // namespace game
