#pragma once
// Touch tracking: `TouchTrackingManager`, a behaviour whose per-frame work runs before every other
// behaviour's, raises these when the newest touch begins or ends (with the number of touches; a
// cancelled touch raises nothing); `TL_TouchTrackingUtility` is the facade game code subscribes through.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class TouchTrackingManager : public engine::Behaviour {
  public:
    static constexpr engine::ScriptOrder kScriptOrder{std::numeric_limits<int>::min()};

    static engine::Event<int>& TouchDownTracked();
    static engine::Event<int>& TouchUpTracked();

    void Update() override;
};

struct TL_TouchTrackingUtility {
    // The same events as TouchTrackingManager's: subscribing here subscribes there.
    static engine::Event<int>& TouchDownTracked() { return TouchTrackingManager::TouchDownTracked(); }
    static engine::Event<int>& TouchUpTracked() { return TouchTrackingManager::TouchUpTracked(); }
};

}  // namespace game
