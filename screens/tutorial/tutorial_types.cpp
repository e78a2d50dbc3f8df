/*
 * Registers the tutorial enums, the manager, the overlay, the phase struct and the scene handler
 * with the engine's reflection. The strings are the names content uses, so they have to stay in
 * step with the members they stand beside.
 */
#include "screens/tutorial/tutorial_types.h"

#include "engine/reflect/reflect.h"
#include "screens/tutorial/easy_tutorial_handler.h"
#include "screens/tutorial/tutorial_hand_overlay_ui.h"

namespace game {

void RegisterTutorialTypes() {
    // The names follow the enumerators' values from 0, so a new enumerator needs its name at the
    // matching position.
    engine::RegisterEnum<HandActionTypes>("HandActionTypes", {"Free", "Drag", "Click"});
    engine::RegisterEnum<LoopTypes>("LoopTypes", {"None", "Normal", "PingPong"});
    engine::Reflect<TutorialManager>("TutorialManager").Ref("_mainObject", &TutorialManager::_mainObject);
    using O = TutorialHandOverlayUI;
    engine::Reflect<O>("TutorialHandOverlayUI")
        .Ref("_mainObject", &O::_mainObject)
        .Ref("_handTransform", &O::_handTransform)
        .Ref("_handAnimator", &O::_handAnimator)
        .Ref("_handGraphics", &O::_handGraphics);
    using D = HandMovementDataWithTransforms;
    // The phase is a plain struct, registered in its own right because the handler below holds a
    // vector of it.
    engine::Reflect<D>("HandMovementDataWithTransforms")
        .Ref("RenderingCamera", &D::RenderingCamera)
        .Field("HandActionType", &D::HandActionType)
        .Ref("FromObject", &D::FromObject)
        .Ref("ToObject", &D::ToObject)
        .Field("LoopType", &D::LoopType)
        .Field("Time", &D::Time);
    engine::Reflect<EasyTutorialHandler>("EasyTutorialHandler")
        .Field("_tutorialPhases", &EasyTutorialHandler::_tutorialPhases);
}

}  // namespace game
