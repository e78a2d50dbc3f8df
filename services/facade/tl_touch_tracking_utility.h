#pragma once
// Touch tracking: `TouchTrackingManager` raises these when the newest touch begins or ends (with the
// number of touches); `TL_TouchTrackingUtility` is the facade game code subscribes through.
#include "engine/core/event.h"

namespace game {

struct TouchTrackingManager {
    static engine::Event<int>& TouchDownTracked();
    static engine::Event<int>& TouchUpTracked();
};

struct TL_TouchTrackingUtility {
    // The same events as TouchTrackingManager's: subscribing here subscribes there.
    static engine::Event<int>& TouchDownTracked() { return TouchTrackingManager::TouchDownTracked(); }
    static engine::Event<int>& TouchUpTracked() { return TouchTrackingManager::TouchUpTracked(); }
};

}  // namespace game
