#include "services/facade/tl_touch_tracking_utility.h"

#include "engine/core/runtime.h"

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

}  // namespace game
