/*
 * Registers AnimEventTriggerDetector and then its methods when the core_anim module is installed.
 */
#include "core/anim/anim_event_trigger_detector.h"
#include "engine/core/modules.h"
#include "engine/reflect/reflect.h"

ENGINE_MODULE_INSTALLER(core_anim) {
    engine::Reflect<game::AnimEventTriggerDetector>("AnimEventTriggerDetector");
    game::AnimEventTriggerDetector::RegisterMethods();
}
