/*
 * Polls the input each frame and raises the two touch events, which live in per-runtime state, so
 * manager instances and the facade share one pair.
 */
#include "services/facade/tl_touch_tracking_utility.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace game {

namespace {
struct TouchTrackingStatics {
    engine::Event<int> touchDownTracked;
    engine::Event<int> touchUpTracked;
};
TouchTrackingStatics& S() {
    return engine::StaticState<TouchTrackingStatics>();
}
}  // namespace

engine::Event<int>& TouchTrackingManager::TouchDownTracked() {
    return S().touchDownTracked;
}
engine::Event<int>& TouchTrackingManager::TouchUpTracked() {
    return S().touchUpTracked;
}

void TouchTrackingManager::Update() {
    const int count = engine::Input::touchCount();
    // With three touches, only GetTouch(2) is examined and the event carries 3; the count check
    // keeps the index from becoming -1.
    if (count > 0 && engine::Input::GetTouch(count - 1).phase == engine::TouchPhase::Began)
        S().touchDownTracked.Raise(count);
    if (count > 0 && engine::Input::GetTouch(count - 1).phase == engine::TouchPhase::Ended)
        S().touchUpTracked.Raise(count);
}

}  // namespace game
