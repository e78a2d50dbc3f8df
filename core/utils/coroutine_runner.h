#pragma once
// An empty behaviour that exists only to host routines, for code that is not a behaviour itself
// (the telemetry layer keeps one on an object named "AnalyticManagerCoroutineRunner").
#include "engine/core/component.h"

namespace game {

class CoroutineRunner : public engine::Behaviour {};

}  // namespace game
