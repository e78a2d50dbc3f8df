#pragma once
// What the level flow hears from the screens above it without seeing them.
#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace game::contracts {

namespace detail {
struct LevelFlowEvents {
    engine::Event<> restartLevelClicked;
};
}  // namespace detail

// The player asked to replay the level (the head-up display's restart button). Without a screen that
// raises it, the level flow restarts only on the mini-game's own request.
inline engine::Event<>& RestartLevelClicked() {
    return engine::StaticState<detail::LevelFlowEvents>().restartLevelClicked;
}

}  // namespace game::contracts
